/*
 * Creates a libcurl share that holds cookies and lets libcurl lock it through this object's
 * mutexes. Transfers attach the handle, and libcurl calls back with the kind of data to lock.
 */
#include "platform/http/CurlCookieShare.h"

#include "platform/http/CurlGlobal.h"

#include <curl/curl.h>

#include <stdexcept>

namespace Fernix::Platform {

namespace {

static_assert(CURL_LOCK_DATA_LAST <= 8, "CurlCookieShare needs a mutex per lock kind");

void LockShare(CURL*, curl_lock_data data, curl_lock_access, void* share) {
    static_cast<CurlCookieShare*>(share)->MutexFor(data).lock();
}

void UnlockShare(CURL*, curl_lock_data data, void* share) {
    static_cast<CurlCookieShare*>(share)->MutexFor(data).unlock();
}

} // namespace

CurlCookieShare::CurlCookieShare() {
    EnsureCurlInitialised();
    m_handle = curl_share_init();
    if (!m_handle) throw std::runtime_error("libcurl could not create a share handle");
    curl_share_setopt(m_handle, CURLSHOPT_LOCKFUNC, LockShare);
    curl_share_setopt(m_handle, CURLSHOPT_UNLOCKFUNC, UnlockShare);
    // libcurl keeps this address for the lock callbacks, so the object must stay where it is.
    curl_share_setopt(m_handle, CURLSHOPT_USERDATA, this);
    curl_share_setopt(m_handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

CurlCookieShare::~CurlCookieShare() {
    // Transfers using the share must have released it by now: libcurl does not free a share in
    // use.
    curl_share_cleanup(m_handle);
}

} // namespace Fernix::Platform
