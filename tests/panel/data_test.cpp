/*
 * Checks the panel's data from two sides: through the providers, with a running program and a test
 * panel that answers requests, and through the reader functions alone, fed with JSON. The provider
 * cases follow a list through its life, from the first load to a refresh, a sign-out and the next
 * account. The others pin how much is kept of an oversized list or text, and which defaults
 * replace odd values. Request counts serve as evidence throughout, since a cached or withheld
 * answer shows itself by a request that was not sent.
 */
#include "panel/client/panel_json.h"
#include "panel/data/panel_providers.h"
#include "panel/giftcard/gift_card.h"
#include "panel/session/account_records.h"
#include "support/account/account_test.h"

namespace veltora::test {
namespace {

constexpr const char* noticePath = "/api/v1/user/notice/fetch";

// The base fixture supplies the panel, the container and the account; this one adds a program that
// starts with stored credentials.
class PanelLists : public AccountTest {
protected:
    void SetUp() override {
        // The authorisation has to be stored before the start, so that the program finds it and
        // begins signed in.
        storeAuthorisation();
        startProgram();
    }

    // Waits for the end of loading, not for the presence of data, because a refresh leaves the old
    // data readable while isLoading is true. An error is thrown by dataOrThrow, which is what lets
    // errorOf capture it around this call.
    template <class T>
    T loaded(const Derived<AsyncValue<T>>& provider) {
        EXPECT_TRUE(waitUntil([&] { return !read(provider).isLoading; }));
        return read(provider).dataOrThrow();
    }
};

TEST_F(PanelLists, EachIsReadFromItsEndpoint) {
    EXPECT_EQ(loaded(panelOrdersProvider()).at(0).planName, "Standard");
    EXPECT_EQ(loaded(panelOrdersProvider()).at(0).status, PanelOrderStatus::completed);
    EXPECT_EQ(loaded(paymentMethodsProvider()).at(0).feePercent, 2.5);
    EXPECT_EQ(loaded(inviteOverviewProvider()).invitedCount, 12);
    // The argument is the page number: 12 records in total with 2 left on page 2 fits a page of
    // 10.
    EXPECT_EQ(loaded(commissionRecordsPageProvider(2)).records.size(), 2);
    EXPECT_EQ(loaded(commissionRecordsPageProvider(2)).total, 12);
    EXPECT_TRUE(loaded(commissionConfigProvider()).withdrawEnabled);
    EXPECT_EQ(loaded(supportTicketsProvider()).at(0).subject, "Slow in the evening");
    EXPECT_EQ(mapped(loaded(supportTicketProvider(1)).messages, &TicketMessage::isMe), QList({true, false}));
    EXPECT_EQ(loaded(knowledgeArticlesProvider()).at(2).category, "Billing");
    EXPECT_THAT(loaded(knowledgeArticleProvider(3)).body, HasText("WELCOME20"));
    EXPECT_EQ(loaded(trafficLogProvider()).at(0).download, 2 * sandbox::gibibyte);
}

TEST_F(PanelLists, AreKeptUntilARefreshAndStayInViewMeanwhile) {
    const auto orders = loaded(panelOrdersProvider());
    // The panel's own list is emptied behind the program's back, so getting the old orders again
    // proves that they were kept.
    panel.demoAccount().orders.clear();
    EXPECT_EQ(loaded(panelOrdersProvider()), orders);

    await(account().refreshAccountSession());
    // Read directly, without waiting: the reload has not ended, and the old orders are still
    // there. The next line waits for the end and gets the empty list.
    EXPECT_EQ(read(panelOrdersProvider()).data, orders);
    EXPECT_TRUE(loaded(panelOrdersProvider()).isEmpty());

    panel.demoAccount().orders.append({.tradeNo = "new"});
    // Invalidating the one provider reloads it without a refresh of the whole session.
    panelOrdersProvider.invalidate(container());
    EXPECT_EQ(loaded(panelOrdersProvider()).size(), 1);
}

TEST_F(PanelLists, NothingOfOneAccountIsShownToTheNext) {
    loaded(knowledgeArticleProvider(3));
    loaded(panelOrdersProvider());
    await(account().signOut());
    // Counted after the sign-out, so that requests made by signing out itself do not enter the
    // comparison.
    const auto sent = panel.requests.size();
    // Signed out, the order list is simply empty while a single ticket is an error; neither asks
    // the panel.
    EXPECT_TRUE(loaded(panelOrdersProvider()).isEmpty());
    EXPECT_EQ(errorOf([this] { loaded(supportTicketProvider(1)); }), "Authentication is required");
    EXPECT_EQ(panel.requests.size(), sent);

    await(account().registerAccount("next@example.com", "long enough", {}, {}));
    // The article was loaded by the first account, so any data here would have crossed over to the
    // second.
    EXPECT_EQ(read(knowledgeArticleProvider(3)).data, std::nullopt);
}

TEST_F(PanelLists, NoticesArePagedWithinBoundsAndAFailingStatusIsAnError) {
    // Returns how many requests one fresh load takes. The panel gives the same body for each page,
    // so the body alone decides when paging stops; the count is taken before the invalidation that
    // sets off the load.
    const auto pagesFor = [this](const QByteArray& body) {
        const auto before = requestCount(noticePath);
        panel.answer(noticePath, {.body = body});
        panelNoticesProvider.invalidate(container());
        loaded(panelNoticesProvider());
        return requestCount(noticePath) - before;
    };
    // The odd entry counts towards the total too: pages of two reach 2, 4 and then 6, which covers
    // 5 on the third request.
    EXPECT_EQ(pagesFor(R"({"data":[{},7],"total":5})"), 3);
    EXPECT_EQ(pagesFor(R"({"data":[{}]})"), 1);
    // An empty page ends the paging although the total promises more; otherwise the load would go
    // on asking for nothing.
    EXPECT_EQ(pagesFor(R"({"data":[],"total":5})"), 1);
    // One notice a page would take 999 requests, so the cap of 50 ends it.
    EXPECT_EQ(pagesFor(R"({"data":[{}],"total":999})"), 50);
    // The failure is stated in the body's status field, and its message becomes the text of the
    // error.
    EXPECT_EQ(errorOf([&] { pagesFor(R"({"status":"fail","message":"No"})"); }), "No");
}

TEST_F(PanelLists, AHugeTitleOrMessageFromThePanelIsCutBeforeItIsShown) {
    const QString huge(shownContentLimit + 1, 'x');
    // A copy of an existing notice keeps the other fields valid, and inserting it at the front
    // makes it the one read at index 0.
    json::object notice = panel.state.notices.front().as_object();
    notice["title"] = toJson(huge);
    panel.state.notices.insert(panel.state.notices.begin(), notice);
    EXPECT_EQ(loaded(panelNoticesProvider()).at(0).title, huge.first(shownNameLimit));

    panel.answer(noticePath, {.body = jsonText(json::object{{"status", "fail"}, {"message", toJson(huge)}}).toUtf8()});
    panelNoticesProvider.invalidate(container());
    EXPECT_EQ(errorOf([&] { loaded(panelNoticesProvider()); }).size(), shownMessageLimit);
}

TEST_F(PanelLists, AListLongerThanAnyAccountsIsCutWhereItIsRead) {
    // Well past the bound, so that keeping the first part and keeping the last part give clearly
    // different items.
    constexpr qsizetype count = shownItemLimit * 3;
    json::array notices;
    for (qsizetype index = 0; index < count; ++index) {
        notices.push_back(json::object{{"id", index}, {"title", "Notice"}});
    }
    // The first answer already holds the whole list and its true total, so a second request could
    // only fetch items to be thrown away.
    panel.answer(noticePath, {.body = jsonText(json::object{{"data", notices}, {"total", count}}).toUtf8()});
    const auto before = requestCount(noticePath);
    EXPECT_EQ(loaded(panelNoticesProvider()).size(), shownItemLimit);
    EXPECT_EQ(requestCount(noticePath) - before, 1) << "A page beyond the bound is not asked for";

    // The panel lists these newest first, and a ticket's messages oldest first: the newest are kept.
    const auto listed = [&](const char* key) {
        json::array items;
        for (qsizetype index = 0; index < count; ++index) {
            // The item's position is stored under the field that is read back later, which makes
            // it possible to tell which items survived. The message array is there for the readers
            // that look for one.
            items.push_back(json::object{{key, index}, {"message", json::array{json::object{{"message", "m"}}}}});
        }
        return jsonText(json::object{{"status", "success"}, {"data", items}}).toUtf8();
    };
    const auto keys = [](const auto& list, auto key) {
        return mapped(list, [&](const auto& item) { return item.*key; });
    };
    const struct {
        const char* path;
        const char* key;
        // A function, not a list, because the load must not run until the loop has set the answer
        // for its path.
        std::function<QList<qint64>()> loadedKeys;
    } lists[] = {
        {"/api/v1/user/order/fetch", "total_amount",
         [&] { return keys(loaded(panelOrdersProvider()), &PanelOrder::totalAmount); }},
        {"/api/v1/user/order/getPaymentMethod", "id",
         [&] { return keys(loaded(paymentMethodsProvider()), &PaymentMethod::id); }},
        {"/api/v1/user/ticket/fetch", "id", [&] { return keys(loaded(supportTicketsProvider()), &SupportTicket::id); }},
        {"/api/v1/user/stat/getTrafficLog", "u",
         [&] { return keys(loaded(trafficLogProvider()), &TrafficLogEntry::upload); }},
    };
    for (const auto& list : lists) {
        panel.answer(list.path, {.body = listed(list.key)});
        const QList<qint64> kept = list.loadedKeys();
        EXPECT_EQ(kept.size(), shownItemLimit) << list.path;
        // With the size, the first key 0 and the last key one below the bound show that the front
        // of the list was kept. value() gives a default instead of reading past the end if a list
        // comes back short.
        EXPECT_EQ(kept.value(0), 0) << list.path;
        EXPECT_EQ(kept.value(shownItemLimit - 1), shownItemLimit - 1) << list.path;
    }
    json::array messages;
    for (qsizetype index = 0; index < count; ++index) {
        messages.push_back(json::object{{"message", QString::number(index).toStdString()}});
    }
    // A single ticket comes from the same path as the list, but with an object as its data where
    // the list has an array.
    panel.answer(
        "/api/v1/user/ticket/fetch",
        {.body = jsonText(json::object{{"status", "success"}, {"data", json::object{{"id", 1}, {"message", messages}}}})
                     .toUtf8()});
    const QList<TicketMessage> conversation = loaded(supportTicketProvider(1)).messages;
    ASSERT_EQ(conversation.size(), shownItemLimit);
    // Messages are numbered from 0 to count - 1, and the last ones are kept: with three times the
    // bound, the first survivor has the number of twice the bound.
    EXPECT_EQ(conversation.front().message, QString::number(count - shownItemLimit));
    EXPECT_EQ(conversation.back().message, QString::number(count - 1));

    panel.state.plans.clear();
    for (qsizetype index = 0; index < count; ++index) {
        panel.state.plans.push_back(json::object{{"id", index + 1}, {"name", "Plan"}, {"month_price", 100}});
    }
    // Plans belong to the account session, so refreshing that brings them in, and they have a
    // bound of their own.
    await(account().refreshAccountSession());
    EXPECT_EQ(read(accountSessionProvider).data->plans.size(), shownPlanLimit);
}

TEST(PanelRecords, EveryListThatReachesTheScreenIsCutWhereItIsRead) {
    constexpr qsizetype count = shownItemLimit + 500;
    json::array items;
    QStringList names;
    for (qsizetype index = 0; index < count; ++index) {
        items.push_back(json::object{{"code", "c"}, {"message", "m"}, {"title", "t"}});
        // The names must differ, because repeated withdrawal methods are merged and equal names
        // would shrink the list below the bound for the wrong reason.
        names << "a" + QString::number(index) + ".example";
    }
    const json::value list = items;
    const json::value namesList = toJson(names);
    // Withdrawal methods are read both as an array and as one comma-separated text, and both ways
    // need the cut. The articles come in two categories that each exceed the bound, which shows
    // that it applies to their sum.
    const qsizetype lengths[] = {
        readSupportTicket(json::object{{"message", list}}).messages.size(),
        readInviteOverview(json::object{{"codes", list}}).codes.size(),
        readCommissionPage(json::object{{"data", list}}, 1).records.size(),
        readCommissionConfig(json::object{{"withdraw_methods", namesList}}).withdrawMethods.size(),
        readCommissionConfig(json::object{{"withdraw_methods", toJson(names.join(','))}}).withdrawMethods.size(),
        readKnowledgeArticles(json::object{{"One", list}, {"Two", list}}).size(),
        readGuestConfig(json::object{{"email_whitelist_suffix", namesList}}).emailWhitelistSuffixes.size(),
    };
    for (std::size_t index = 0; index < std::size(lengths); ++index) {
        EXPECT_EQ(lengths[index], shownItemLimit) << "list " << index;
    }
}

TEST(PanelRecords, EveryTextThatReachesTheScreenIsCutWhereItIsRead) {
    // One object with every key that a reader takes, each holding more than any bound.
    const json::value huge = toJson(QString(shownContentLimit + 1, 'x'));
    json::object item{{"title", huge},
                      {"content", huge},
                      {"subject", huge},
                      {"name", huge},
                      {"trade_no", huge},
                      {"code", huge},
                      {"category", huge},
                      {"email", huge},
                      {"reason", huge},
                      {"plan", json::object{{"name", huge}}},
                      {"withdraw_methods", json::array{huge}}};
    item["message"] = json::array{json::object{{"message", huge}, {"user_id", huge}}};
    json::object rewards;
    // More rewards than may be kept, with names that differ only in their closing digits. A cut
    // that removes those digits makes names coincide, so the count below is checked as an upper
    // limit, not as an exact number.
    for (int index = 0; index < 40; ++index) {
        rewards[std::string(2000, 'a') + std::to_string(index)] = huge;
    }
    const json::object gift{{"code_info", json::object{{"name", huge}, {"description", huge}}},
                            {"reason", huge},
                            {"reward_preview", rewards}};

    const SupportTicket ticket = readSupportTicket(item);
    const KnowledgeArticle article = readKnowledgeArticle(item, {});
    const PanelPlan plan = readPanelPlan(item);
    const GiftCardPreview card = readGiftCardPreview("C", gift);
    // The bound depends on the kind of field: names and codes are the shortest kind, then messages
    // and reasons, then whole bodies. Demanding the exact size also catches a text that is cut too
    // early or lost.
    const std::pair<QString, qsizetype> fields[] = {
        {readPanelNotice(item).title, shownNameLimit},
        {readPanelNotice(item).content, shownContentLimit},
        {ticket.subject, shownNameLimit},
        {ticket.messages.at(0).message, shownMessageLimit},
        {ticket.messages.at(0).userId, shownNameLimit},
        {article.title, shownNameLimit},
        {article.category, shownNameLimit},
        {article.body, shownContentLimit},
        {readPanelOrder(item).planName, shownNameLimit},
        {readPanelOrder(item).tradeNo, shownNameLimit},
        {readPaymentMethod(item).name, shownNameLimit},
        {readInviteOverview(json::object{{"codes", json::array{item}}}).codes.at(0).code, shownNameLimit},
        {readCommissionPage(json::object{{"data", json::array{item}}}, 1).records.at(0).tradeNo, shownNameLimit},
        {readCommissionConfig(item).withdrawMethods.at(0), shownNameLimit},
        {readPanelUserInfo(item).email, shownNameLimit},
        {plan.name, shownNameLimit},
        {plan.content, shownContentLimit},
        {card.name, shownNameLimit},
        {card.description, shownMessageLimit},
        {card.reason, shownMessageLimit},
    };
    for (std::size_t index = 0; index < std::size(fields); ++index) {
        EXPECT_EQ(fields[index].first.size(), fields[index].second) << "field " << index;
    }
    EXPECT_LE(card.rewardPreview.size(), 32);
    for (const auto& [name, value] : card.rewardPreview) {
        EXPECT_LE(name.size(), shownNameLimit);
        EXPECT_EQ(value.as_string().size(), shownNameLimit);
    }
}

TEST(PanelRecords, OddAnswersTakeTheirDefaults) {
    // A number sent as text is still read as a number.
    EXPECT_EQ(readPanelOrder(parseJson(R"({"status":"2"})")).status, PanelOrderStatus::cancelled);
    // An unknown status and a plan of the wrong type leave the order equal to a default one
    // instead of failing.
    EXPECT_EQ(readPanelOrder(parseJson(R"({"status":4,"plan":[]})")), PanelOrder());
    EXPECT_EQ(readInviteOverview(parseJson(R"({"stat":[1,"2",3]})")), (InviteOverview{1, 2, 3}));
    // The records may sit one level deeper, and a total below the number of records present is
    // raised to it: three records with total 0 give 3.
    EXPECT_EQ(readCommissionPage(parseJson(R"({"data":{"data":[{},{},{}],"total":0}})"), 1).total, 3);
    // The text is split at commas, trimmed, and cleared of blanks and repeats, so four parts leave
    // A and B. A withdraw_close of 1 turns withdrawals off, and the absent amount takes its
    // default of 20'000.
    EXPECT_EQ(readCommissionConfig(parseJson(R"({"withdraw_methods":"A, ,B,A ","withdraw_close":1})")),
              (CommissionConfig{false, {"A", "B"}, 20'000}));
    // An article without a category takes the key it is listed under, and a key whose value is not
    // a list is passed over.
    EXPECT_EQ(readKnowledgeArticles(parseJson(R"({"Key":[{"content":"C"}],"Odd":5})")),
              QList({KnowledgeArticle{.category = "Key", .body = "C"}}));
    EXPECT_EQ(readTrafficLogEntry(parseJson(R"({"server_rate":"0.5"})")).rate, 0.5);
    // Infinity parses as a number but is no usable rate, so the default of 1 applies.
    EXPECT_EQ(readTrafficLogEntry(parseJson(R"({"server_rate":"inf"})")).rate, 1);
}

} // namespace
} // namespace veltora::test
