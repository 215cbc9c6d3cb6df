// Where admin credentials come from and how a presented Authorization header is judged.

#include "webservice/AdminCredentials.h"
#include "webservice/ConnectionIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace Fernix::WebService {
namespace {

namespace fs = std::filesystem;

TEST(AdminCredentials, BasicHeadersDecodeOnlyWhenWellFormed) {
    const struct {
        const char* header;
        std::optional<std::string> decoded;
    } cases[] = {
        {"Basic c3R1ZGlvOnNlY3JldA==", "studio:secret"},
        {"Basic YTpi", "a:b"},
        {"Basic YTpiYw==", "a:bc"},
        {"Basic YTpiY2Q=", "a:bcd"},
        {"Basic ", std::nullopt},
        {"Basic YTpi=", std::nullopt}, // not a multiple of four
        {"Basic !!!!", std::nullopt},
        {"Bearer YTpi", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeBasicAuthorization(c.header), c.decoded) << c.header;
}

TEST(AdminCredentials, OnlyTheExactUserAndPasswordMatch) {
    const AdminCredentials admin{"studio", "secret"};
    EXPECT_TRUE(CredentialsMatch(admin, "studio:secret"));
    for (const char* other : {"studio:secret ", "studio:Secret", "studi:secret", ":secret", "studio:", ""})
        EXPECT_FALSE(CredentialsMatch(admin, other)) << other;
}

TEST(AdminCredentials, ComeFromBothVariablesOrNone) {
    const auto set = [](const char* user, const char* password) {
        user ? setenv("FERNIX_ADMIN_USER", user, 1) : unsetenv("FERNIX_ADMIN_USER");
        password ? setenv("FERNIX_ADMIN_PASSWORD", password, 1) : unsetenv("FERNIX_ADMIN_PASSWORD");
    };
    set(nullptr, nullptr);
    EXPECT_FALSE(AdminCredentialsFromEnvironment());
    set("studio", "secret");
    const auto credentials = AdminCredentialsFromEnvironment();
    ASSERT_TRUE(credentials);
    EXPECT_EQ(credentials->user, "studio");
    EXPECT_EQ(credentials->password, "secret");
    for (const auto& [user, password] : {std::pair<const char*, const char*>{"studio", nullptr}, {nullptr, "secret"},
                                         {"studio", ""}}) {
        set(user, password);
        EXPECT_THROW(AdminCredentialsFromEnvironment(), std::runtime_error);
    }
    set(nullptr, nullptr);
}

TEST(AdminCredentials, AFileHoldsOneUserColonPasswordLine) {
    const fs::path file = fs::temp_directory_path() / ("fernix-admin-" + NewConnectionId());
    std::ofstream(file) << "studio:pass:with:colons\r\n";
    const auto credentials = ReadAdminCredentialsFile(file);
    EXPECT_EQ(credentials.user, "studio");
    EXPECT_EQ(credentials.password, "pass:with:colons");
    for (const char* bad : {"no colon\n", ":nouser\n", "nopassword:\n", ""}) {
        std::ofstream(file, std::ios::trunc) << bad;
        EXPECT_THROW(ReadAdminCredentialsFile(file), std::runtime_error) << bad;
    }
    fs::remove(file);
    EXPECT_THAT([&] { ReadAdminCredentialsFile(file); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(file.string())));
}

} // namespace
} // namespace Fernix::WebService
