/*
 * Runs HTTPS transfers through one libcurl multi handle, which moves only while Poll is called.
 * Add just queues an Exchange. Each Poll drops those that are over, begins the new ones, lets
 * libcurl work for a few milliseconds, hands on the results and then ends what has stalled. An
 * Exchange holds its transfer weakly, so a transfer that nobody keeps is cancelled at the next
 * poll.
 */
#include "platform/net/curl_client.h"

#include <array>
#include <chrono>
#include <cmath>
#include <list>

#include <curl/curl.h>

#include "platform/base/numbers.h"

namespace Mirel::Platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr long ConnectTimeoutSeconds = 20;

// One turn moves a few dozen kilobytes, so a frame takes as many turns as fit into this.
constexpr std::chrono::milliseconds PollBudget(4);

// Makes a deleter for unique_ptr out of a C function that frees a handle.
template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

/// libcurl's side of one transfer.
class Exchange {
public:
    Exchange(CURLM* multi, std::weak_ptr<HttpsTransfer> transfer) : _multi(multi), _transfer(std::move(transfer)) {}
    // libcurl keeps the address of this object and of its error buffer, so an exchange must stay
    // where it was made.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        // The multi handle has to let go of the easy handle before that is freed, which happens
        // only after this body, when the members are destroyed.
        if (_easy) curl_multi_remove_handle(_multi, _easy.get());
    }

    bool IsOver() const {
        const auto transfer = _transfer.lock();
        return !transfer || transfer->IsDone();
    }
    bool Uses(const CURL* easy) const { return _easy.get() == easy; }

    void BeginOnce(const std::string& extraCaFile) {
        const auto transfer = _transfer.lock();
        // The easy handle doubles as the mark of having begun, so a start that failed is not tried
        // again.
        if (_easy || !transfer) return;
        try {
            _easy.reset(curl_easy_init());
            RequireTls(extraCaFile);
            Describe(transfer->Request());
            if (curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) throw StateError("No transfer can be started");
        } catch (const Error& error) {
            transfer->End(HttpsState::Error, error.what());
        }
        // The stall clock starts here, so connecting and the handshake count against the limit.
        _lastHeardAt = SteadyClock::now();
    }

    void Finish(CURLcode result) {
        const auto transfer = _transfer.lock();
        if (!transfer) return;
        // An answer without a body never reaches OnBody, so its status and headers are passed on
        // here.
        ReportAnswerOnce(*transfer);
        if (result == CURLE_OK) return transfer->End(HttpsState::Finished);
        transfer->End(result == CURLE_OPERATION_TIMEDOUT ? HttpsState::TimedOut : HttpsState::Error,
                      _errorText[0] != '\0' ? _errorText.data() : curl_easy_strerror(result));
    }

    // libcurl's own low-speed limit averages over several seconds, and does not cover the handshake.
    void EndIfStalled() const {
        const auto transfer = _transfer.lock();
        if (!transfer || !_easy) return;
        const std::chrono::duration<float> limit(transfer->Request().stallSeconds);
        // A limit of zero or less turns the check off.
        if (limit.count() > 0 && SteadyClock::now() - _lastHeardAt > limit) {
            transfer->End(HttpsState::TimedOut, "The server has stopped sending");
        }
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so a value must have the very type its
    // option expects, such as 1L for a long. A refused option throws, which BeginOnce turns into a
    // failed transfer, so none is dropped silently.
    void Set(CURLoption option, auto value) {
        const CURLcode result = curl_easy_setopt(_easy.get(), option, value);
        if (result != CURLE_OK) throw StateError(curl_easy_strerror(result));
    }

    void RequireTls(const std::string& extraCaFile) {
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        // The 2 demands that the certificate names the host.
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // A redirect is handed to the caller as the answer, with its own status.
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_PROXY, "");  // Or else libcurl would take one from the environment.
        if (!extraCaFile.empty()) {
            Set(CURLOPT_CAINFO, extraCaFile.c_str());
        } else if (curl_version_info(CURLVERSION_NOW)->capath) {
            // The system's folder is read on demand; parsing its bundle of the same authorities would cost frames.
            Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        }
    }

    void Describe(const HttpsRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        // Keeps libcurl from using signals for its timeouts, which would disturb a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        // 1.5 seconds become 1500. Rounding up matters for tiny limits: 0.0004 seconds become 1,
        // while 0 would mean no limit to libcurl.
        Set(CURLOPT_TIMEOUT_MS, long{ToInteger<int>(std::ceil(request.timeoutSeconds * 1000.0))});
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        if (request.method == HttpMethod::Post) {
            // The size must come first, because the next option copies the body at once. Without a
            // size it would stop at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        // A name with nothing after the colon makes libcurl leave out the header it would add
        // itself.
        AddHeader("Expect:");  // Asking leave to send a large body would cost a round trip.
        for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void AddHeader(const std::string& line) {
        curl_slist* const list = curl_slist_append(_headers.get(), line.c_str());
        if (!list) throw std::bad_alloc();
        // Later appends return the same head, and resetting to it would free the list that is
        // still in use.
        if (!_headers) _headers.reset(list);
    }

    void ReportAnswerOnce(HttpsTransfer& transfer) const {
        // A status of 0 means that no answer has been reported yet. This keeps later pieces of the
        // body from reporting it again.
        if (transfer.Status() != 0) return;
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpHeaders headers;
        // Asks for plain response headers of the last request only, so trailers and the headers of
        // interim 1xx answers are left out.
        for (curl_header* at = nullptr; (at = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, at));) {
            headers.emplace_back(at->name, Trim(at->value));
        }
        transfer.BeginAnswer(static_cast<int>(status), std::move(headers));
    }

    // libcurl passes 1 as the unit, so the size alone is the count of bytes. Returning the error
    // value aborts the transfer, whose result then arrives through Finish. An exception must not
    // unwind through libcurl's C code, hence noexcept.
    static size_t OnBody(char* bytes, size_t /*unit*/, size_t size, void* exchange) noexcept {
        auto& self = *static_cast<Exchange*>(exchange);
        const auto transfer = self._transfer.lock();
        if (!transfer) return CURL_WRITEFUNC_ERROR;
        self._lastHeardAt = SteadyClock::now();
        self.ReportAnswerOnce(*transfer);
        return transfer->Receive({bytes, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    CURLM* _multi;
    std::weak_ptr<HttpsTransfer> _transfer;
    SteadyClock::time_point _lastHeardAt;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> _headers;
    // Declared after the headers and the error text, so it is destroyed before them, as it still
    // points to both.
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> _easy;
};

class CurlClient final : public HttpsClient {
public:
    explicit CurlClient(std::string extraCaFile) : _extraCaFile(std::move(extraCaFile)) {
        // Runs once in the process, and its result is kept, so after a failure every later client
        // throws too.
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (started == CURLE_OK) _multi.reset(curl_multi_init());
        if (!_multi) throw StateError("libcurl cannot be started");
    }

    void Poll() override {
        // Destroying an exchange takes its handle out of libcurl, which is what stops an abandoned
        // transfer. It is done only here, outside the loops that walk the exchanges and read
        // libcurl's messages.
        _exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
        if (_exchanges.empty()) return;
        for (Exchange& exchange : _exchanges) exchange.BeginOnce(_extraCaFile);

        const auto deadline = SteadyClock::now() + PollBudget;
        // Takes at least one turn, and stops early when no socket has anything waiting.
        while (TakeTurn() && SteadyClock::now() < deadline) {
        }

        int left = 0;
        while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &left)) {
            for (Exchange& exchange : _exchanges) {
                if (exchange.Uses(done->easy_handle)) exchange.Finish(done->data.result);
            }
        }
        // Comes after the turns, so bytes that were waiting through a long gap between polls reset
        // the clock before it is judged.
        for (const Exchange& exchange : _exchanges) exchange.EndIfStalled();
    }

private:
    // libcurl may not be called from its own callbacks, so a new exchange begins at the next poll.
    void Add(std::weak_ptr<HttpsTransfer> transfer) override {
        _exchanges.emplace_back(_multi.get(), std::move(transfer));
    }

    /// Answers whether a socket is ready for another turn.
    bool TakeTurn() {
        int running = 0;
        int ready = 0;
        curl_multi_perform(_multi.get(), &running);
        // The zero timeout makes this a mere look at the sockets, so the frame does not block.
        if (running > 0) curl_multi_wait(_multi.get(), nullptr, 0, 0, &ready);
        return ready > 0;
    }

    std::string _extraCaFile;
    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> _multi;
    // A list, because adding to it moves no other exchange. Declared after the multi handle, so
    // the exchanges are destroyed while it still exists for them to leave.
    std::list<Exchange> _exchanges;
};

}  // namespace

std::shared_ptr<HttpsClient> MakeCurlClient(std::string extraCaFile) {
    return std::make_shared<CurlClient>(std::move(extraCaFile));
}

}  // namespace Mirel::Platform
