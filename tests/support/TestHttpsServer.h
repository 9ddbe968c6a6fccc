#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TestCertificate.h"

struct ssl_ctx_st;

// One canned reply of the test server.
struct TestReply {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool withLength = true; // false: no Content-Length, the body ends when the connection closes

    /// A 200 reply.
    static TestReply Ok(std::string body, std::string contentType = "text/plain; charset=utf-8");
    /// A reply with `status` and a short body.
    static TestReply Status(int status, std::string body);
    /// A 302 redirect to `location`.
    static TestReply Redirect(std::string location);
};

// A small HTTPS (or plain HTTP) server on 127.0.0.1 with an ephemeral port, serving canned replies from
// its own thread, one connection at a time. Unknown paths answer 404. Stops and joins when destroyed.
class TestHttpsServer {
public:
    /// `tls` false serves plain HTTP. The certificate names `certHost`.
    explicit TestHttpsServer(bool tls = true, const std::string& certHost = "127.0.0.1");
    ~TestHttpsServer();

    void Route(const std::string& path, TestReply reply);
    /// "https://127.0.0.1:PORT" + path (http:// when plain).
    std::string Url(const std::string& path) const;
    int Port() const { return _port; }
    const TestCertificate& Certificate() const { return _cert; }
    /// How many requests reached the handler.
    int Requests() const { return _requests; }

private:
    void Serve();
    void HandleConnection(int fd);
    TestReply Lookup(const std::string& path);

    bool _tls;
    TestCertificate _cert;
    ssl_ctx_st* _ctx = nullptr;
    int _listenFd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    std::mutex _routesMutex;
    std::map<std::string, TestReply> _routes;
    std::thread _thread;
};

// A socket on 127.0.0.1 that listens and never accepts: connections complete in the kernel's backlog, and
// then nothing ever answers.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    int Port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};
