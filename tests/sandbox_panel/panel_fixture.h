// The stand-in panel as a client sees it, signed in to the demo account.
#pragma once

#include "base/http/http_client.h"
#include "support/panel/test_panel.h"
#include "support/testing.h"

namespace veltora::test {

class SandboxPanel : public testing::Test {
protected:
    /// The whole body of the answer, whatever its status. A request with fields is a POST.
    json::value send(const QString& path, const json::object& fields = {}) {
        HttpRequest request{.url = panel.url("/api/v1" + path), .options = {.headers = {{"Authorization", session}}}};
        if (!fields.empty()) {
            request.method = "POST";
            request.body = jsonBytes(fields);
        }
        try {
            return parseJson(await(client.send(request)).body);
        } catch (const HttpError& error) {
            return parseJson(error.response.value().body);
        }
    }

    json::value data(const QString& path, const json::object& fields = {}) {
        const json::value body = send(path, fields);
        EXPECT_EQ(member(body, "status"), "success") << body;
        return member(body, "data");
    }

    QString refusal(const QString& path, const json::object& fields = {}) {
        return fromJsonOr<QString>(member(send(path, fields), "message"), "(accepted)");
    }

    void signInBy(const QString& path, const json::object& fields) {
        session = fromJson<QString>(data(path, fields).at("auth_data"));
    }

    ManualClock clock;
    TestPanel panel{clock};
    HttpClient client{clock};
    QString session = panel.openSession();
};

} // namespace veltora::test
