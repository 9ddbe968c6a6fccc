/*
 * Serves canned HTTP replies over loopback, with or without TLS, from a single background thread.
 * The constructor prepares the certificate and the listening socket before starting the thread,
 * which polls for a connection, reads one request head, looks up the path and answers, then
 * closes. The route table is shared with the test's thread under a mutex, while the stop flag and
 * request counter are atomic. A second class uses the same listening helper but accepts nothing,
 * which gives clients a peer that stays silent.
 */
#include "TestHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace {

// Binding to port 0 lets the kernel choose a free port, which getsockname then reads back into
// `port`. The caller owns the returned descriptor. On failure it throws, closing the socket first
// if there is one.
int ListenLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("test server: socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0) {
        close(fd);
        throw std::runtime_error("test server: bind/listen");
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

TestReply TestReply::Ok(std::string body, std::string contentType) {
    TestReply r;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

TestReply TestReply::Status(int status, std::string body) {
    TestReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

TestReply TestReply::Redirect(std::string location) {
    TestReply r;
    r.status = 302;
    r.headers.emplace_back("Location", std::move(location));
    return r;
}

TestHttpsServer::TestHttpsServer(bool tls, const std::string& certHost) : _tls(tls) {
    std::signal(SIGPIPE, SIG_IGN); // a client that hangs up mid-reply must not end the test program
    if (_tls) {
        _cert = TestCertificate::Make(certHost);
        _ctx = SSL_CTX_new(TLS_server_method());
        BIO* c = BIO_new_mem_buf(_cert.certPem.data(), static_cast<int>(_cert.certPem.size()));
        X509* x = PEM_read_bio_X509(c, nullptr, nullptr, nullptr);
        BIO_free(c);
        BIO* k = BIO_new_mem_buf(_cert.keyPem.data(), static_cast<int>(_cert.keyPem.size()));
        EVP_PKEY* key = PEM_read_bio_PrivateKey(k, nullptr, nullptr, nullptr);
        BIO_free(k);
        if (!x || !key || SSL_CTX_use_certificate(_ctx, x) != 1 || SSL_CTX_use_PrivateKey(_ctx, key) != 1)
            throw std::runtime_error("test server: certificate setup");
        // The context holds its own references to both by now, so these can be released.
        X509_free(x);
        EVP_PKEY_free(key);
    }
    // The socket listens and the port is known before the thread starts. A client may therefore
    // connect as soon as the constructor returns, and waits in the backlog until it is accepted.
    _listenFd = ListenLoopback(_port);
    _thread = std::thread([this] { Serve(); });
}

TestHttpsServer::~TestHttpsServer() {
    // The order matters: the thread uses the socket and the TLS context, so it must have ended
    // before either is released. The join can wait for a connection still being handled.
    _stop = true;
    _thread.join();
    close(_listenFd);
    if (_ctx) SSL_CTX_free(_ctx);
}

// May be called while the server runs. A second call for the same path replaces the earlier reply.
void TestHttpsServer::Route(const std::string& path, TestReply reply) {
    std::lock_guard lock(_routesMutex);
    _routes[path] = std::move(reply);
}

std::string TestHttpsServer::Url(const std::string& path) const {
    return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + path;
}

// Returns a copy, so the lock is not held while a slow client receives the reply. The match is
// exact, including any query string.
TestReply TestHttpsServer::Lookup(const std::string& path) {
    std::lock_guard lock(_routesMutex);
    auto it = _routes.find(path);
    if (it != _routes.end()) return it->second;
    return TestReply::Status(404, "not found");
}

void TestHttpsServer::Serve() {
    while (!_stop) {
        pollfd p{_listenFd, POLLIN, 0};
        // The 20 ms timeout bounds how long an idle server takes to notice the stop flag.
        if (poll(&p, 1, 20) <= 0) continue;
        const int fd = accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // A stuck client cannot hold the server for long; a slow one (a sanitizer build on a busy machine,
        // taking seconds for the TLS handshake) is still served.
        timeval tv{10, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        HandleConnection(fd);
        close(fd);
    }
}

// Handles one request per connection. It frees the TLS state it creates, but leaves closing `fd`
// to Serve.
void TestHttpsServer::HandleConnection(int fd) {
    SSL* ssl = nullptr;
    if (_tls) {
        ssl = SSL_new(_ctx);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) { // e.g. the client refused our certificate
            ERR_clear_error();
            SSL_free(ssl);
            return;
        }
    }
    auto readSome = [&](char* buf, int n) {
        return ssl ? SSL_read(ssl, buf, n) : static_cast<int>(recv(fd, buf, n, 0));
    };
    // A write may take only part of the data, so the loop advances by what was accepted. It gives
    // up quietly on an error or timeout, as the client may have gone.
    auto writeAll = [&](const std::string& data) {
        size_t off = 0;
        while (off < data.size()) {
            const int n = static_cast<int>(std::min<size_t>(data.size() - off, 64 * 1024));
            const int w = ssl ? SSL_write(ssl, data.data() + off, n)
                              : static_cast<int>(send(fd, data.data() + off, n, MSG_NOSIGNAL));
            if (w <= 0) return;
            off += static_cast<size_t>(w);
        }
    };
    std::string head;
    char buf[4096];
    // Reads until the blank line that ends the head, which may arrive in pieces. The size is
    // checked before each read, so the head can pass 16384 by up to one buffer less a byte.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        const int n = readSome(buf, sizeof buf);
        if (n <= 0) break;
        head.append(buf, static_cast<size_t>(n));
    }
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4.
    // Without two spaces, or with another method, no reply is sent.
    const size_t sp1 = head.find(' ');
    const size_t sp2 = sp1 == std::string::npos ? sp1 : head.find(' ', sp1 + 1);
    if (sp2 != std::string::npos && head.compare(0, sp1, "GET") == 0) {
        // Counted before the lookup, so a request answered with 404 counts too, while a failed
        // handshake doesn't.
        ++_requests;
        const TestReply reply = Lookup(head.substr(sp1 + 1, sp2 - sp1 - 1));
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
        out += "Content-Type: " + reply.contentType + "\r\nConnection: close\r\n";
        if (reply.withLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        for (auto& [name, value] : reply.headers)
            out += name + ": " + value + "\r\n";
        out += "\r\n";
        writeAll(out);
        writeAll(reply.body);
    }
    if (ssl) {
        // Sends the TLS close notice, which lets a client tell a finished body from a cut
        // connection when there is no Content-Length.
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
}

// Listening alone is enough for the kernel to complete connections, so a client connects and then
// waits for bytes that don't come.
SilentListener::SilentListener() {
    _fd = ListenLoopback(_port);
}

SilentListener::~SilentListener() {
    close(_fd);
}
