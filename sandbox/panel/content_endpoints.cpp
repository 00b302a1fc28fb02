// What is only read: plans, notices, articles and the traffic log.
#include "sandbox_panel/endpoint.h"

namespace veltora::sandbox {
namespace {

json::value itemAskedFor(const json::array& items, const Call& call, const QString& refusal) {
    // A missing "id", or one that is no number, is looked up as 0.
    const json::value& item = itemWith(items, "id", call.number("id"));
    require(!item.is_null(), refusal);
    return item;
}

json::value plans(const Call& call) {
    if (call.fields.contains("id")) {
        return itemAskedFor(call.state.plans, call, "The plan does not exist");
    }
    // Includes the plans whose "sell" is 0.
    return call.state.plans;
}

/// The list has no bodies: an article is fetched when it is opened.
json::value articles(const Call& call) {
    if (call.fields.contains("id")) {
        return itemAskedFor(call.state.articles, call, "The article does not exist");
    }
    json::object categories;
    // A copy, so that erasing the body leaves the article in the state whole.
    for (json::value article : call.state.articles) {
        article.as_object().erase("body");
        // `emplace` returns the existing entry if the category is already there. The demo's
        // articles give two under "Getting started" and one under "Billing".
        auto* category = categories.emplace(article.at("category").as_string(), json::array()).first;
        category->value().as_array().push_back(article);
    }
    return categories;
}

} // namespace

QList<Endpoint> contentEndpoints() {
    // The notices are not wrapped, because `pageOf` itself puts "data" beside "total".
    return {{"GET", "/user/plan/fetch", plans},
            {"GET", "/user/notice/fetch", [](const Call& call) { return pageOf(call.state.notices, call, 5); }, false},
            {"GET", "/user/knowledge/fetch", articles},
            {"GET", "/user/stat/getTrafficLog", [](const Call& call) -> json::value { return call.user->trafficLog; }}};
}

} // namespace veltora::sandbox
