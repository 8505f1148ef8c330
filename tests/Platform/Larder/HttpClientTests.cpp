/*
 * Drives HttpClient against a local Server and checks both sides of the exchange: the answer or
 * failure that send() returns, and the requests that the server recorded. A complete answer is an
 * HttpResponse whatever its status, while a time-out, a cut or oversized body or a refused address
 * is an HttpFailure with a kind. The percent-encoding of URLQuery is tested through a real request
 * and then by itself.
 */
#include "CatalogueWorld.hpp"

#include "Platform/HttpClient.hpp"
#include "Platform/OperationQueue.hpp"
#include "Platform/URLQuery.hpp"

#include <gtest/gtest.h>

namespace {

using catalogue::Server;
using platform::HttpClient;
using platform::HttpFailure;
using platform::HttpRequest;
using platform::HttpResponse;

TEST(HttpClient, SendsTheRequestAndGivesTheAnswerOfAnyStatus) {
    Server server;
    server.setHandler([](const Server::Request&) { return Server::Response::json(R"({"ok":true})", 500); });
    // The name holds characters that have a meaning in a query. Left unencoded, the & would start
    // a new item and the + could be read as a space.
    const std::string name = "Tom & Jerry? é+1=2";
    HttpRequest request;
    request.method = HttpRequest::Method::post;
    request.url = server.baseURL() + "/a%20b" + platform::URLQuery{{{"query", name}, {"n", "1"}}}.text();
    request.headers = {{"X-Test", "yes"}};
    request.body = R"({"x":1})";

    const auto answer = HttpClient().send(request);
    // The message is evaluated only when the assertion fails, which is when the variant does hold
    // an HttpFailure; std::get would throw otherwise.
    ASSERT_TRUE(std::holds_alternative<HttpResponse>(answer)) << std::get<HttpFailure>(answer).message;
    EXPECT_EQ(std::get<HttpResponse>(answer).status, 500);
    EXPECT_EQ(std::get<HttpResponse>(answer).body, R"({"ok":true})");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The URL was sent with "/a%20b", so the server records the decoded path.
    EXPECT_EQ(requests[0].path, "/a b");
    EXPECT_EQ(requests[0].queryValue("query"), name);
    EXPECT_EQ(requests[0].queryValue("n"), "1");
    EXPECT_EQ(requests[0].query.size(), 2u) << "the name's & and = stay inside its value";
    EXPECT_EQ(requests[0].header("x-test"), "yes");
    EXPECT_EQ(requests[0].body, R"({"x":1})");
}

// The first request of the process, from a worker of a queue that lives to the end of the process (as the grids'
// shared queues do): the leak checker of the sanitizer builds finds anything the set-up left with that worker.
TEST(HttpClient, AFirstRequestFromALongLivedWorkerLeavesNothingBehind) {
    Server server;
    server.setHandler([](const Server::Request&) { return Server::Response::json("{}", 200); });
    // Being static, the queue and its single worker outlive the test body and are destroyed only
    // at process exit.
    static platform::OperationQueue workers(1, "HttpClientTests");
    // Starting with a failure makes the test fail if the operation never runs.
    std::variant<HttpResponse, HttpFailure> answer = HttpFailure{HttpFailure::Kind::network, "not sent"};
    workers.addOperation([&] {
        answer = HttpClient().send({HttpRequest::Method::get, server.baseURL() + "/", {}, {}});
    });
    // The operation refers to the local answer and server, so it must have finished before either
    // is read or goes out of scope.
    workers.waitUntilAllOperationsAreFinished();
    ASSERT_TRUE(std::holds_alternative<HttpResponse>(answer)) << std::get<HttpFailure>(answer).message;
    EXPECT_EQ(std::get<HttpResponse>(answer).status, 200);
}

TEST(HttpClient, FollowsARedirectToAnotherWebAddress) {
    Server server;
    server.setHandler([&server](const Server::Request& request) {
        if (request.path == "/old")
            return Server::Response::redirect(server.baseURL() + "/new");
        return Server::Response::json("moved", 200);
    });
    const auto answer = HttpClient().send({HttpRequest::Method::get, server.baseURL() + "/old", {}, {}});
    ASSERT_TRUE(std::holds_alternative<HttpResponse>(answer));
    EXPECT_EQ(std::get<HttpResponse>(answer).body, "moved");
    EXPECT_EQ(server.requests().size(), 2u);
}

struct FailureCase {
    const char* what;
    std::function<Server::Response(const Server&)> response;
    HttpFailure::Kind kind;
    // How many requests the server must have seen, which shows whether a redirect was followed or
    // refused.
    std::size_t requests;
};

TEST(HttpClient, FailsWithoutAWholeAllowedAnswer) {
    const std::vector<FailureCase> cases{
        {"an answer that never comes",
         [](const Server&) {
             Server::Response r;
             r.hangs = true;
             return r;
         },
         HttpFailure::Kind::timedOut, 1},
        {"a body cut short",
         [](const Server&) {
             auto r = Server::Response::json("0123456789");
             r.announcedLength = 100;
             return r;
         },
         HttpFailure::Kind::network, 1},
        {"an announced body over the limit",
         [](const Server&) {
             // One byte over the limit of 1000 that the loop below sets for each request.
             auto r = Server::Response::json(std::string(1001, 'x'));
             return r;
         },
         HttpFailure::Kind::tooLarge, 1},
        {"an unannounced body over the limit",
         [](const Server&) {
             // Without an announced length the client can't refuse the body up front and has to
             // count while it reads.
             auto r = Server::Response::json(std::string(5000, 'x'));
             r.unannounced = true;
             return r;
         },
         HttpFailure::Kind::tooLarge, 1},
        {"a redirect to a file", [](const Server&) { return Server::Response::redirect("file:///etc/passwd"); },
         HttpFailure::Kind::refusedRedirect, 1},
        {"a redirect loop",
         [](const Server& server) { return Server::Response::redirect(server.baseURL() + "/loop?token=secret"); },
         HttpFailure::Kind::refusedRedirect, 1 + HttpClient::maximumRedirects},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        Server server;
        server.setHandler([&](const Server::Request&) { return testCase.response(server); });
        HttpRequest request;
        // The first address and the looping redirect both carry a token, so the check below proves
        // that failure messages leave the query out.
        request.url = server.baseURL() + "/loop?token=secret";
        request.maximumResponseBytes = 1000;
        const auto answer = HttpClient(std::chrono::seconds(1)).send(request);
        ASSERT_TRUE(std::holds_alternative<HttpFailure>(answer));
        const auto& failure = std::get<HttpFailure>(answer);
        EXPECT_EQ(failure.kind, testCase.kind) << failure.message;
        EXPECT_EQ(failure.message.find("secret"), std::string::npos) << failure.message;
        // In the loop case the server sees the first request and then one for each redirect the
        // client is willing to follow; the next redirect is refused without a request.
        EXPECT_EQ(server.requests().size(), testCase.requests);
    }
}

TEST(HttpClient, ReachesNoOtherSchemeThanTheWeb) {
    // The scheme rule holds for the first address too, and it gives the same kind as a refused
    // redirect although no redirect took place.
    const auto answer = HttpClient().send({HttpRequest::Method::get, "file:///etc/hostname", {}, {}});
    ASSERT_TRUE(std::holds_alternative<HttpFailure>(answer));
    EXPECT_EQ(std::get<HttpFailure>(answer).kind, HttpFailure::Kind::refusedRedirect);
}

TEST(URLQuery, EncodesEveryByteButTheUnreservedOnes) {
    // Encoding works on bytes and not on characters: é is two bytes in UTF-8 and becomes %C3%A9.
    // Space becomes %20 and not +, and a real + becomes %2B.
    EXPECT_EQ(platform::URLQuery::percentEncoded("a-b_c.d~e f&g=h?é/+"), "a-b_c.d~e%20f%26g%3Dh%3F%C3%A9%2F%2B");
    // An item with an empty value keeps its name and equals sign, while a query with no items
    // gives no text at all, not even the question mark.
    EXPECT_EQ((platform::URLQuery{{{"q", "x y"}, {"n", ""}}}.text()), "?q=x%20y&n=");
    EXPECT_EQ(platform::URLQuery{}.text(), "");
}

} // namespace
