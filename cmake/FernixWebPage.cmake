# The live-operations page's static files and its pinned chart library, installed under
# DESTINATION (the layout the service reads: admin/ and node_modules/chart.js/dist/).
function(fernix_install_admin_page destination component)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/web/admin DESTINATION ${destination} COMPONENT ${component})
  install(FILES ${CMAKE_SOURCE_DIR}/web/node_modules/chart.js/dist/chart.umd.js
    DESTINATION ${destination}/node_modules/chart.js/dist COMPONENT ${component})
endfunction()
