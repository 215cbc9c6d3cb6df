/*
 * Parses the standalone service's options into a ServiceCommandLine that starts out with the
 * defaults. Each value is converted as it is met, while rules that span options are checked after
 * the loop, so the order of the options does not matter. Errors leave as std::invalid_argument,
 * which main turns into exit code 2.
 */
#include "ServiceCommandLine.h"

#include <charconv>
#include <stdexcept>

namespace Fernix::WebService {

namespace {

// Both bounds are inclusive. Trailing characters, an empty text and a number too large for int
// give the same message as a value out of range.
int ParseNumber(const std::string& text, int low, int high, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw std::invalid_argument(what + " must be a number from " + std::to_string(low) + " to " +
                                    std::to_string(high) + ", not '" + text + "'");
    return value;
}

// "HOST:PORT" or "[IPv6]:PORT".
void ParseListen(const std::string& text, ServiceCommandLine& line) {
    // The last colon separates the port, since an IPv6 address has colons of its own: in
    // "[::1]:8080" it is the one at index 5, which gives the host "[::1]", then "::1" without
    // brackets, and port 8080.
    const auto colon = text.rfind(':');
    // Refusing a colon at index 0 also guarantees a non-empty host, which front() and back() below
    // require.
    if (colon == std::string::npos || colon == 0) throw std::invalid_argument("--listen needs HOST:PORT, not '" + text + "'");
    std::string host = text.substr(0, colon);
    if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    // Catches "[]:8080", whose host is empty once the brackets are gone.
    if (host.empty()) throw std::invalid_argument("--listen needs HOST:PORT, not '" + text + "'");
    line.host = host;
    line.port = ParseNumber(text.substr(colon + 1), 0, 65535, "the --listen port");
}

} // namespace

// The defaults quoted in this text are written by hand and have to be kept in step with the
// initialisers in ServiceCommandLine.
const char* ServiceUsage() {
    return R"(Usage: fernix-webservice [options]
The game's web service, standalone.

  --listen HOST:PORT        address to serve on (default 127.0.0.1:8080; port 0 takes a free one)
  --db DATABASE             sqlite:FILE, or a PostgreSQL connection string such as
                            "postgresql://user@host/dbname" or "host=/run/postgresql dbname=fernix"
                            (default sqlite:fernix-webservice.db)
  --tls-cert FILE           serve HTTPS with this PEM certificate (needs --tls-key)
  --tls-key FILE            the certificate's PEM private key
  --admin-credentials-file FILE
                            one line user:password for the admin API and page; otherwise
                            FERNIX_ADMIN_USER and FERNIX_ADMIN_PASSWORD; without either, admin is off
  --game ID                 register this game id when missing (repeatable)
  --threads N               threads serving requests (default 16)
  --web-root DIR            folder with the live-operations page (admin/, node_modules/);
                            default: the web folder of the source tree it was built from
  --help                    this text

SIGTERM or SIGINT finishes the requests in progress and stops.
)";
}

ServiceCommandLine ParseServiceCommandLine(const std::vector<std::string>& arguments) {
    ServiceCommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Advances the shared index, so it must be called once per option and only by a branch
        // that needs a value. For "--threads 8 --help", i moves from 0 to 1 here and the loop
        // takes it to 2.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(option + " needs a value");
            return arguments[++i];
        };
        // Help does not end the parsing: a bad option after it still throws. Repeating an option
        // replaces its value, except for --game, which adds to the list.
        if (option == "--help" || option == "-h") line.help = true;
        else if (option == "--listen") ParseListen(value(), line);
        else if (option == "--db") line.database = value();
        else if (option == "--tls-cert") line.tlsCertificate = value();
        else if (option == "--tls-key") line.tlsKey = value();
        else if (option == "--admin-credentials-file") line.adminCredentialsFile = value();
        else if (option == "--game") line.games.push_back(value());
        else if (option == "--web-root") line.webRoot = value();
        else if (option == "--threads") line.threads = ParseNumber(value(), 1, 1024, "--threads");
        else throw std::invalid_argument("unknown option '" + option + "'");
    }
    // Serve relies on this when it dereferences the key after testing only the certificate.
    if (line.tlsCertificate.has_value() != line.tlsKey.has_value())
        throw std::invalid_argument("--tls-cert and --tls-key go together");
    // The default is not empty, so this concerns an empty value given explicitly.
    if (line.database.empty()) throw std::invalid_argument("--db must not be empty");
    return line;
}

} // namespace Fernix::WebService
