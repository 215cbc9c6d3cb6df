#pragma once
// A service on loopback over a fresh database of the test's engine, and a client talking to it.

#include "TestDatabase.h"

#include "webservice/ServiceHost.h"
#include "webservice/ServiceSettings.h"
#include "webservice/WebService.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Fernix::WebService::Testing {

inline constexpr const char* kGame = "skatepark-test";

class ServiceTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)starts the service on the same database with other settings.
    void Start(const ServiceSettings& settings);
    const Store& Data() const { return m_service->Data(); }
    SqlDatabase& Database() const { return *m_sql; }
    std::string Url(const std::string& path) const { return m_host->Origin() + path; }

    httplib::Result Post(const std::string& path, const std::string& body, const httplib::Headers& headers = {});
    httplib::Result Get(const std::string& path, const httplib::Headers& headers = {});
    // A new connection for the game; fails the test when the service refuses.
    std::string Connect(const std::string& gameId = kGame);

    httplib::Client& Client() const { return *m_httpClient; }

    std::unique_ptr<TestDatabase> m_database;

private:
    SqlDatabase* m_sql = nullptr;
    std::unique_ptr<WebService> m_service;
    std::unique_ptr<ServiceHost> m_host;
    std::unique_ptr<httplib::Client> m_httpClient;
};

// The parsed body of a JSON reply ({} when it is not JSON).
nlohmann::json Body(const httplib::Result& result);

std::string ParamName(const ::testing::TestParamInfo<Engine>& info);

} // namespace Fernix::WebService::Testing
