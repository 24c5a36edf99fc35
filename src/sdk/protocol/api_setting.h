#pragma once

#include <map>
#include <string>

namespace MirelSDK {

/// Where one type of request goes, and how it is treated on the way.
struct APIElement {
    std::string uri = "/";        ///< Appended to the configured base URL.
    bool noAuth = false;          ///< Whether it may be sent signed out.
    int timeout = 10;             ///< Seconds. The configured time-out holds instead when it is longer.
    std::string method = "POST";  ///< The verb in the envelope. The HTTP request itself is always a POST.
    bool isCompress = false;      ///< Whether a long body is gzipped.
};

/// The requests that the client may send.
class APISetting {
public:
    using Table = std::map<std::string, APIElement, std::less<>>;

    /// The rows, by the exact name of the request's message. They never change. Any thread.
    static const Table& APIElements();

private:
    static Table Load();
};

}  // namespace MirelSDK
