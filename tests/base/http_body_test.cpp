// How the client reads a response's head and body: the limits of the head and the fields it decides on, the encodings
// it takes, the bound that holds whatever arrives, and a body that ends too soon.
#include "base/http/body_store.h"
#include "base/http/response_head.h"
#include "http_fixture.h"
#include "support/http/compressed.h"
#include "support/platform/process_status.h"

namespace veltora::test {
namespace {

using enum HttpErrorKind;

/// A zstd frame that holds fewer than 256 bytes as they are.
QByteArray zstdFrame(const QByteArray& content) {
    // The header of a zstd block: bit 0 marks the last block, bits 1 and 2 stay 0 for content
    // stored as it is, and the size starts at bit 3. Eleven bytes give 1 | 88 = 89.
    const quint32 block = 1 | (static_cast<quint32>(content.size()) << 3);
    return QByteArray("\x28\xb5\x2f\xfd\x20", 5) + static_cast<char>(content.size()) + static_cast<char>(block & 0xff) +
           static_cast<char>((block >> 8) & 0xff) + static_cast<char>(block >> 16) + content;
}

/// A zstd frame of `blocks` blocks of 128 KiB of zeros, which take four bytes each.
QByteArray zstdBomb(int blocks) {
    // Each block stands for 2^17 bytes, so 8192 of them declare 1 GiB in about 32 KiB of data.
    const quint64 size = static_cast<quint64>(blocks) << 17;
    QByteArray frame("\x28\xb5\x2f\xfd\xe0", 5);
    // The content size goes out as eight bytes, the lowest first.
    for (int shift = 0; shift < 64; shift += 8) {
        frame += static_cast<char>((size >> shift) & 0xff);
    }
    for (int index = 0; index < blocks; ++index) {
        // The last flag, the type of a block that repeats one byte, and its size.
        const quint32 block = (index == blocks - 1 ? 1 : 0) | (1 << 1) | ((1U << 17) << 3);
        // The header takes three bytes, the lowest first; the zero behind them is the byte that
        // the block repeats.
        frame += static_cast<char>(block & 0xff);
        frame += static_cast<char>((block >> 8) & 0xff);
        frame += static_cast<char>(block >> 16);
        frame += '\0';
    }
    return frame;
}

#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr bool isBuiltWithSanitizers = true;
#else
constexpr bool isBuiltWithSanitizers = false;
#endif

TEST_F(Http, TakesOnlyTheEncodingsItAsksForAndOneLayerOfThem) {
    const QByteArray nodes = "proxies: []";
    const QByteArray zeros(64 << 20, '\0');
    const std::tuple<const char*, QString, QByteArray> refused[] = {
        {"five layers of zstd", "zstd, zstd, zstd, zstd, zstd",
         zstdFrame(zstdFrame(zstdFrame(zstdFrame(zstdFrame(nodes)))))},
        {"zstd, which was not asked for", "zstd", zstdFrame(nodes)},
        {"a zstd frame of 1 GiB", "zstd", zstdBomb(8192)},
        {"gzip twice", "gzip, gzip", compressed(compressed(nodes, true), true)},
        {"deflate over gzip", "deflate, gzip", compressed(compressed(nodes, true), false)},
        {"an unknown encoding", "br", nodes},
        {"gzip that is not", "gzip", nodes}};
    // Stacked, unknown, unrequested and mislabelled encodings all have to end in the same error,
    // so a caller sees one kind of failure whatever the server did.
    for (const auto& [name, encoding, body] : refused) {
        SCOPED_TRACE(name);
        server.answer("/", {.headers = {{"Content-Encoding", encoding}}, .body = body});
        const HttpError error = failureOf(client.get(server.url()));
        EXPECT_THAT(error, Failed(unknown, true));
        EXPECT_EQ(errorText(error), "The response cannot be read");
    }
    // Written as raw bytes because the framing itself is under test: gzip as a transfer coding is
    // refused even though the body is empty.
    server.on("/", [](const ReceivedRequest& request) {
        request.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n");
    });
    EXPECT_EQ(errorOf(client.get(server.url())), "The response cannot be read");

    // "Deflate" shows that the name is matched whatever its case, and "identity" that it stands
    // for bytes left as they are.
    const std::tuple<const char*, QString, QByteArray> taken[] = {{"gzip", "gzip", compressed(nodes, true)},
                                                                  {"deflate", "Deflate", compressed(nodes, false)},
                                                                  {"none", "identity", nodes}};
    for (const auto& [name, encoding, body] : taken) {
        SCOPED_TRACE(name);
        server.answer("/", {.headers = {{"Content-Encoding", encoding}}, .body = body});
        EXPECT_EQ(bodyOf(client.get(server.url())), nodes);
        EXPECT_EQ(server.requests.last().headers.value("Accept-Encoding"), "gzip, deflate");
    }

    // A bomb in what it asks for ends at the body's bound, with the decoder's memory and the body's together below
    // 64 MiB more than before.
    for (const bool isGzip : {true, false}) {
        SCOPED_TRACE(isGzip ? "gzip" : "deflate");
        server.answer(
            "/", {.headers = {{"Content-Encoding", isGzip ? "gzip" : "deflate"}}, .body = compressed(zeros, isGzip)});
        // On Linux, writing "5" here resets the recorded peak of the process's resident memory.
        // Without that, the peak from building the 64 MiB of zeros and compressing them could hide
        // what the request itself takes.
        QFile peak("/proc/self/clear_refs");
        ASSERT_TRUE(peak.open(QFile::WriteOnly) && peak.write("5") == 1);
        peak.close();
        const qint64 before = memoryOf(QCoreApplication::applicationPid()).first;
        const HttpError error = failureOf(client.get(server.url()));
        EXPECT_EQ(errorText(error), "The response is too large");
        EXPECT_EQ(error.failure, HttpFailure::tooLarge);
        // The sanitizers keep what is freed aside for a while, so there the figure tells nothing of what is held.
        if (!isBuiltWithSanitizers) {
            // Both figures are in KiB, so the limit is 64 MiB, no more than the decoded bomb
            // itself. A client that unpacked all of it before checking the size would go past.
            EXPECT_LT(memoryOf(QCoreApplication::applicationPid()).second - before, 64 * 1024);
        }
    }
}

/// Keeps sending `piece` while the client reads, up to `limit` bytes; gives how many it had sent when the request
/// ended.
qsizetype sendWhileRead(const ReceivedRequest& request, const QByteArray& piece, qsizetype limit,
                        const Task<HttpResponse>& task) {
    qsizetype sent = 0;
    // Ends when the request is over, when `limit` is reached or when the client has hung up, so a
    // client that reads on without end cannot keep the test here.
    while (!task.isReady() && sent < limit && request.isConnected()) {
        // Queues more only while fewer than four pieces wait. Otherwise the server's own buffer
        // would swallow everything, and `sent` would say nothing about how much the client took.
        if (request.socket->bytesToWrite() < 4 * piece.size()) {
            request.write(piece);
            sent += piece.size();
        }
        // Client and server share this thread's event loop; without this call neither would send
        // or read.
        processPendingEvents();
    }
    return sent;
}

/// Answers with these bytes, whatever the request, and hangs up.
TestServer::Handler sending(QByteArray bytes) {
    // The handler runs after sending() has returned, so it holds its own copy of the bytes.
    return [bytes](const ReceivedRequest& request) {
        request.write(bytes);
        request.cutOff();
    };
}

// One chunk of a chunked body, with its size in hexadecimal: 60000 bytes begin with "ea60". The
// closing chunk of size 0 is left to the caller, so a body can also be kept open.
QByteArray chunk(const QByteArray& content) {
    return QByteArray::number(content.size(), 16) + "\r\n" + content + "\r\n";
}

// A gzip body may consist of several members, which decode to one document. Whatever stands behind
// them has to be another whole member, and behind a deflate stream nothing may follow.
TEST_F(Http, DecodesEveryGzipMemberAndRefusesWhatFollowsTheStream) {
    const QByteArray nodes = "proxies:\n  - {name: a, type: ss}\n  - {name: b, type: ss}\n  - {name: c, type: ss}\n"
                             "proxy-groups:\n  - {name: g, type: select, proxies: [a, b, c]}\nrules:\n  - MATCH,g\n";
    // As `cat a.gz b.gz` makes them: the document cut into one to five members at points of every kind.
    for (int members = 1; members <= 5; ++members) {
        for (const qsizetype shift : {0, 1, 7}) {
            QByteArray body;
            qsizetype start = 0;
            for (int member = 1; member <= members; ++member) {
                // The text has 162 bytes, so three members with a shift of 7 end at 61, 115 and
                // 162. The last member takes the rest, whatever the shift, so the members always
                // add up to the whole text.
                const qsizetype end = member == members ? nodes.size() : member * nodes.size() / members + shift;
                body += compressed(nodes.sliced(start, end - start), true);
                start = end;
            }
            SCOPED_TRACE(QString("%1 members, cut %2 bytes on").arg(members).arg(shift).toStdString());
            server.answer("/", {.headers = {{"Content-Encoding", "gzip"}}, .body = body});
            EXPECT_EQ(bodyOf(client.get(server.url())), nodes);
        }
    }

    // Each member counts towards the one bound of the body: a tiny one and then a bomb is too large.
    const QByteArray bomb = compressed(QByteArray(64 << 20, '\0'), true);
    for (const auto& [name, body] :
         {std::pair{"a member and a bomb", compressed(nodes, true) + bomb},
          std::pair{"two members just past the bound", compressed(nodes, true).repeated(2)}}) {
        SCOPED_TRACE(name);
        // The bomb's 64 MiB exceed a bound of 48 MiB. For the two equal members the bound is 323:
        // each has 162 bytes and passes alone, and only their sum of 324 is too large, so a count
        // that began anew with each member would miss it.
        const qsizetype bound = name == std::string("a member and a bomb") ? 48 << 20 : 2 * nodes.size() - 1;
        server.answer("/", {.headers = {{"Content-Encoding", "gzip"}}, .body = body});
        const HttpError error = failureOf(client.get(server.url(), {.maxBodySize = bound}));
        EXPECT_EQ(error.failure, HttpFailure::tooLarge);
        EXPECT_EQ(errorText(error), "The response is too large");
    }

    // Whatever follows the last member and does not begin another, and anything after a deflate stream.
    const QByteArray trailers[] = {"x",
                                   QByteArray(1, '\0'),
                                   QByteArray(512, '\0'),
                                   "\n",
                                   nodes,
                                   "\x1f",
                                   "\x1f\x8b",
                                   compressed(nodes, true).first(10),
                                   compressed(nodes, true).chopped(1),
                                   compressed(nodes, false)};
    // Some trailers start like a gzip member and break off, by one byte at the least, so a
    // promising beginning is not enough. After gzip, a deflate stream is refused as well.
    for (const bool isGzip : {true, false}) {
        for (const QByteArray& trailer : trailers) {
            SCOPED_TRACE((isGzip ? "gzip and then " : "deflate and then ") + trailer.left(12).toHex().toStdString());
            server.answer("/", {.headers = {{"Content-Encoding", isGzip ? "gzip" : "deflate"}},
                                .body = compressed(nodes, isGzip) + trailer});
            const HttpError error = failureOf(client.get(server.url()));
            EXPECT_THAT(error, Failed(unknown, true));
            EXPECT_EQ(errorText(error), "The response cannot be read");
        }
    }
    server.answer("/", {.headers = {{"Content-Encoding", "deflate"}},
                        .body = compressed(nodes, false) + compressed(nodes, false)});
    EXPECT_EQ(errorOf(client.get(server.url())), "The response cannot be read");
}

// A bound on the decoded bytes alone would not end a stream of empty members, which decode to
// nothing however many arrive. The bytes received are therefore counted too. Plain bytes after a
// member fail earlier for another reason, as they begin no member.
TEST_F(Http, EveryByteThatArrivesCountsAgainstTheBoundDecodedOrNot) {
    constexpr qsizetype bound = 4 << 20;
    const QByteArray nodes = "proxies: []\n";
    const QByteArray emptyMember = compressed({}, true);
    // After a whole member, what follows without end: members that hold nothing, or bytes that are none.
    const std::tuple<const char*, QByteArray, HttpFailure> endless[] = {
        {"empty members", chunk(emptyMember.repeated(3000)), HttpFailure::tooLarge},
        {"members of one byte", chunk(compressed("x", true).repeated(3000)), HttpFailure::tooLarge},
        {"plain bytes", chunk(QByteArray(60'000, 'y')), HttpFailure::unreadable}};
    for (const auto& [name, piece, failure] : endless) {
        SCOPED_TRACE(name);
        // Cleared so that the wait below sees this row's request and not an earlier one.
        server.requests.clear();
        server.stall("/");
        // An hour without data may pass before the receive timeout applies, which leaves the size
        // as the only thing that can end the request.
        auto task = client.get(server.url(), {.receiveTimeout = 1h, .maxBodySize = bound});
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
        const ReceivedRequest request = server.requests[0];
        request.write("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" +
                      chunk(compressed(nodes, true)));
        // Nothing moves the clock: the size alone ends it, with the server still sending.
        const qsizetype sent = sendWhileRead(request, piece, 256 << 20, task);
        // A client that still reads ends here, as a connection cut off.
        request.cutOff();
        // What the socket's buffers hold besides.
        EXPECT_LT(sent, bound + (8 << 20));
        const HttpError error = failureOf(std::move(task));
        EXPECT_THAT(error, Failed(unknown, true));
        // Both failures share one error kind, so the `failure` field has to tell too much data
        // from data that cannot be decoded.
        EXPECT_EQ(error.failure, failure);
    }
}

// HTTP lets a list field be spread over several lines, which mean the same as one line with
// commas. Looking at only the first or last line would miss the second layer of gzip or the second
// length.
TEST_F(Http, AFieldSentOnSeveralLinesIsOneList) {
    const QByteArray nodes = "proxies: []";
    const QByteArray gzipped = compressed(nodes, true);
    // Builds the response by hand, so that each line goes out exactly as written and a repeated
    // name stays on separate lines.
    const auto answer = [](const QByteArrayList& lines, const QByteArray& body) {
        QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        for (const QByteArray& line : lines) {
            head += line + "\r\n";
        }
        return head + "\r\n" + body;
    };
    const auto lengthOf = [](const QByteArray& body) { return "Content-Length: " + QByteArray::number(body.size()); };
    const QByteArray twice = compressed(gzipped, true);
    // Only the start of a zstd frame, and not one that could be decoded: the field alone already
    // has to lead to the refusal.
    const QByteArray zstdUnderGzip = compressed(QByteArray("\x28\xb5\x2f\xfd", 4) + nodes, true);
    // The chunk of size 0 completes the body, so a refusal of this response cannot be blamed on a
    // missing end.
    const QByteArray chunked = chunk(gzipped) + "0\r\n\r\n";
    // Each in every spelling of the field's name.
    for (const QByteArray& encoding :
         {QByteArray("Content-Encoding"), QByteArray("content-encoding"), QByteArray("CONTENT-ENCODING")}) {
        // The two lengths are 6 and the true 11. Neither may be picked, since client and server
        // could then disagree on where the body ends.
        const std::tuple<const char*, QByteArray> refused[] = {
            {"gzip twice", answer({lengthOf(twice), encoding + ": gzip", encoding + ": gzip"}, twice)},
            {"zstd and then gzip",
             answer({lengthOf(zstdUnderGzip), encoding + ": zstd", encoding + ": gzip"}, zstdUnderGzip)},
            {"gzip twice, once with an empty line between",
             answer({lengthOf(twice), encoding + ": gzip", encoding + ":", encoding + ": gzip"}, twice)},
            {"gzip as a transfer coding and then chunks",
             answer({"Transfer-Encoding: gzip", "Transfer-Encoding: chunked"}, chunked)},
            {"two lengths",
             answer({"Content-Length: 6", "Content-Length: " + QByteArray::number(nodes.size())}, nodes)},
            {"two lengths on one line", answer({"Content-Length: 6, " + QByteArray::number(nodes.size())}, nodes)}};
        for (const auto& [name, bytes] : refused) {
            SCOPED_TRACE(name + (", the encoding spelt " + encoding).toStdString());
            server.on("/", sending(bytes));
            const HttpError error = failureOf(client.get(server.url()));
            EXPECT_THAT(error, Failed(unknown, true));
            EXPECT_EQ(errorText(error), "The response cannot be read");
        }
        // Repetition is harmless where it adds nothing: "identity" is no further layer, and two
        // equal lengths do not contradict each other.
        const std::tuple<const char*, QByteArray> taken[] = {
            {"gzip and then identity",
             answer({lengthOf(gzipped), encoding + ": gzip", encoding + ": identity"}, gzipped)},
            {"one length twice", answer({lengthOf(nodes), lengthOf(nodes)}, nodes)},
            {"chunks of gzip", answer({encoding + ": gzip", "Transfer-Encoding: chunked"}, chunked)}};
        for (const auto& [name, bytes] : taken) {
            SCOPED_TRACE(name + (", the encoding spelt " + encoding).toStdString());
            server.on("/", sending(bytes));
            EXPECT_EQ(bodyOf(client.get(server.url())), nodes);
        }
    }
}

TEST_F(Http, RefusesAResponseWhoseHeadersPassTheLimitOrAreMissing) {
    // Numbers the names, as a repeated one could replace or join the field before it.
    const auto fields = [](int count, qsizetype size) {
        HttpHeaders headers;
        for (int index = 0; index < count; ++index) {
            headers.set(QString("X-Field-%1").arg(index), QString(size, 'a'));
        }
        return headers;
    };
    // Each path goes wrong in its own way: 200 fields are too many, one of 120 KiB is too long,
    // and four of 90 KiB are too long and too much together. The 90 fields of "/fits" stay below
    // the limits.
    server.answer("/many", {.headers = fields(200, 1000)});
    server.answer("/long", {.headers = fields(1, 120 * 1024)});
    server.answer("/wide", {.headers = fields(4, 90 * 1024)});
    // Written by hand so that the head holds a status line and not a single field.
    server.on("/none", [](const ReceivedRequest& request) {
        request.write("HTTP/1.0 200 OK\r\n\r\nbody");
        request.cutOff();
    });
    server.answer("/fits", {.headers = fields(90, 1000), .body = "fits"});
    for (const char* path : {"/many", "/long", "/wide", "/none"}) {
        EXPECT_THAT(failureOf(client.get(server.url(path))), Failed(unknown, true)) << path;
    }
    EXPECT_EQ(await(client.get(server.url("/fits"))).body, "fits");
}

TEST_F(Http, RefusesAHeaderBlockPastTheLimitWhileItComes) {
    const QByteArray field = "X-Field: " + QByteArray(1000, 'a') + "\r\n";
    // Has no line break, so sending it again and again makes one field that does not end. A check
    // made only on complete lines would go on collecting it.
    const QByteArray line = "X-Line: " + QByteArray(1 << 16, 'a');
    // The last is a whole block of 1 MiB, and the server then waits.
    const std::tuple<const char*, QByteArray, qsizetype> cases[] = {{"endless fields", field.repeated(16), 64 << 20},
                                                                    {"an endless field", line, 64 << 20},
                                                                    {"a huge block", field.repeated(16), 1 << 20}};
    for (const auto& [name, piece, limit] : cases) {
        server.requests.clear();
        server.stall("/");
        // The long timeout rules out that a slow answer ends the request in place of the limit.
        auto task = client.get(server.url(), {.receiveTimeout = 1h});
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
        const ReceivedRequest request = server.requests[0];
        request.write("HTTP/1.1 200 OK\r\n");
        // Nothing moves the clock: the refusal comes from the size alone, with the server still sending.
        const qsizetype sent = sendWhileRead(request, piece, limit, task);
        // Far more than a header needs, because the socket buffers on both sides take in data that
        // the client has not looked at.
        EXPECT_LT(sent, 8 << 20) << name;
        // Ends the header block. A client that had taken in all of it has to decide now, so the
        // wait below does not depend on more data.
        request.write("\r\n");
        ASSERT_TRUE(waitUntil([&] { return task.isReady(); })) << name;
        const HttpError error = failureOf(std::move(task));
        EXPECT_THAT(error, Failed(unknown, true)) << name;
        EXPECT_EQ(errorText(error), "The response headers are too large or missing") << name;
        request.cutOff();
    }

    // Within what libcurl takes itself (100 KiB in a line, 300 KiB in all, any number of fields), so that only the
    // program's own limits refuse them. The server then waits, and the clock stands still.
    const auto fields = [](int count, qsizetype size) {
        QByteArray block;
        for (int index = 0; index < count; ++index) {
            block += "X-Field-" + QByteArray::number(index) + ": " + QByteArray(size, 'a') + "\r\n";
        }
        return block;
    };
    // Each block breaks one rule and keeps the others: 101 fields of one byte are tiny, the 80 KiB
    // are a single line, and the five fields of 54 KiB are each short enough but come to 270 KiB.
    const std::pair<const char*, QByteArray> blocks[] = {{"101 small fields", fields(101, 1)},
                                                         {"a field of 80 KiB", fields(1, 80 * 1024)},
                                                         {"270 KiB in fields of 54 KiB", fields(5, 54 * 1024)}};
    for (const auto& [name, block] : blocks) {
        server.requests.clear();
        server.stall("/");
        auto task = client.get(server.url(), {.receiveTimeout = 1h});
        ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
        const ReceivedRequest request = server.requests[0];
        request.write("HTTP/1.1 200 OK\r\n" + block);
        // Goes on once the refusal is there or the whole block has left the server, so that a
        // client still waiting afterwards cannot be excused by unsent data.
        ASSERT_TRUE(waitUntil([&] { return task.isReady() || request.socket->bytesToWrite() == 0; })) << name;
        // After the last byte has left, the client may need some more turns of the event loop to
        // read it and decide. Their number is bounded, so a client that waits for more fails the
        // test and does not hang it.
        for (int turn = 0; turn < 20 && !task.isReady(); ++turn) {
            processPendingEvents();
        }
        ASSERT_TRUE(task.isReady()) << name << ": the client took the whole block and waits for more";
        EXPECT_EQ(errorOf(std::move(task)), "The response headers are too large or missing") << name;
        request.cutOff();
    }
    // The counterpart to the refusals: a single line of 60 KiB is still accepted.
    server.answer("/fits", {.headers = {{"X-Field", QString(60 * 1024, 'a')}}, .body = "fits"});
    EXPECT_EQ(await(client.get(server.url("/fits"))).body, "fits");
}

// A body that ends early must not pass for a complete one. HTTP shows this by a length not reached
// or by a missing closing chunk, and over TLS the outcome has to be the same.
TEST_F(Http, ABodyCutOffBeforeItsEndIsAConnectionErrorOverHttpAndHttps) {
    const auto trust = trustTestCertificate();
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n";
    // "4000" is hexadecimal for the 16384 bytes that follow, so 64 of these pieces make 1 MiB and
    // the cut comes after much of the body has already been read.
    const QByteArray piece = "4000\r\n" + QByteArray(0x4000, 'x') + "\r\n";
    // Drops the four bytes of length that qCompress puts before the zlib stream.
    const QByteArray packed = qCompress(QByteArray(100'000, 'y')).sliced(4);
    // The first promises 9 bytes and sends 4. The others lack the closing chunk, two of them
    // breaking off inside a chunk. In the last one the deflate stream itself is complete, and
    // still the response counts as cut off.
    const QByteArray bytes[] = {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf",
                                chunked,
                                chunked + "4\r\nha",
                                chunked + piece.repeated(64),
                                chunked + piece.repeated(64) + "4000\r\nxx",
                                "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                    QByteArray::number(packed.size(), 16) + "\r\n" + packed + "\r\n"};
    for (const Tls tls : {Tls::off, Tls::on}) {
        TestServer rude(tls);
        rude.stall("/");
        for (const QByteArray& response : bytes) {
            // Both timings matter: the hang-up can reach the client together with the last bytes
            // or in a later turn, after it has already dealt with them.
            for (const bool atOnce : {true, false}) {
                rude.requests.clear();
                auto task = client.get(rude.url());
                ASSERT_TRUE(waitUntil([&] { return rude.requests.size() == 1; }));
                // A reference into the list, valid until the next round clears it.
                const ReceivedRequest& request = rude.requests[0];
                request.write(response);
                // Cut off with the last bytes, or once they have left.
                if (!atOnce) {
                    ASSERT_TRUE(waitUntil([&] { return request.socket->bytesToWrite() == 0; }));
                    processPendingEvents();
                }
                request.cutOff();
                EXPECT_THAT(failureOf(std::move(task)), Failed(connectionError, true))
                    << response.constData() << (tls == Tls::on ? " over https" : " over http") << atOnce;
            }
        }
    }
}

// Checks only that an HttpError is thrown, as the kinds differ: two bodies cut short, one that is
// not the gzip it claims to be, and a greeting that is not HTTP at all.
TEST_F(Http, ADamagedResponseIsNoSuccess) {
    const auto trust = trustTestCertificate();
    TestServer secure(Tls::on);
    for (const char* bytes :
         {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf",
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n",
          "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 8\r\n\r\nnot gzip", "SSH-2.0-server\r\n\r\n"}) {
        secure.on("/", [bytes](const ReceivedRequest& request) {
            request.write(bytes);
            request.cutOff();
        });
        EXPECT_THROW(await(client.get(secure.url())), HttpError) << bytes;
    }
}

// The bound is inclusive: 1000000 bytes pass with a bound of 1000000 and fail with 999999. The
// packed body is far smaller on its way, so its failure shows that the decoded size counts as
// well.
TEST_F(Http, BoundsTheBodyAlsoWhenItIsCompressed) {
    const QByteArray body(1'000'000, 'x');
    server.answer("/plain", {.body = body});
    // qCompress gives a zlib stream behind four bytes of length.
    server.answer("/packed", {.headers = {{"Content-Encoding", "deflate"}}, .body = qCompress(body).sliced(4)});
    for (const char* path : {"/plain", "/packed"}) {
        EXPECT_EQ(await(client.get(server.url(path), {.maxBodySize = body.size()})).body.size(), body.size());
        EXPECT_EQ(errorOf(client.get(server.url(path), {.maxBodySize = body.size() - 1})), "The response is too large");
    }
}

// Feeds ResponseHead line by line as a connection would. `refused` stands for a head past its
// limits or without fields, `unreadable` for fields that contradict each other or ask for
// something unsupported.
TEST(ResponseHead, DecidesOnTheWholeBlockAndEveryLineOfAField) {
    using enum ResponseHead::Verdict;
    // `status` and `encoding` are compared only when the verdict is `ended`, so the other rows
    // leave them at their defaults. An `encoding` of nullopt means that the field is absent.
    struct Case {
        const char* name;
        QByteArrayList lines;
        ResponseHead::Verdict verdict;
        int status = 200;
        std::optional<QString> encoding = std::nullopt;
    };
    // With its line break a line has 3011 bytes, so the 90 lines used below come to 270990.
    // Neither their number nor their length is out of bounds, which leaves the total as the reason
    // for the refusal.
    const QByteArray field = "X-Field: " + QByteArray(3000, 'a');
    // The empty line after a status of 100 or 103 closes only an interim response: the status
    // expected is that of the response behind it. Rows with too much data have no empty line at
    // the end, so the verdict must come before the head is complete.
    const Case cases[] = {
        {"a field", {"HTTP/1.1 200 OK", "A: b", ""}, ended},
        {"lines of one field",
         {"HTTP/1.1 200 OK", "Content-Encoding: gzip", "content-encoding: identity", ""},
         ended,
         200,
         "gzip, identity"},
        {"a status of its own", {"HTTP/1.1 404 Not Found", "A: b", ""}, ended, 404},
        {"a head still to come", {"HTTP/1.1 200 OK", "A: b"}, more},
        {"an interim response first", {"HTTP/1.1 100 Continue", "", "HTTP/1.1 201 Created", "A: b", ""}, ended, 201},
        {"hints first", {"HTTP/1.1 103 Early Hints", "Link: </a>", "", "HTTP/1.1 200 OK", "A: b", ""}, ended},
        {"no field", {"HTTP/1.0 200 OK", ""}, refused},
        {"101 fields", QByteArrayList{"HTTP/1.1 200 OK"} + QByteArrayList(101, "A: b"), refused},
        {"a line of 65 KiB", {"HTTP/1.1 200 OK", "A: " + QByteArray(65 * 1024, 'a')}, refused},
        {"257 KiB in fields of 3 KiB", QByteArrayList{"HTTP/1.1 200 OK"} + QByteArrayList(90, field), refused},
        {"two encodings", {"HTTP/1.1 200 OK", "Content-Encoding: gzip", "Content-Encoding: deflate", ""}, unreadable},
        {"an encoding not asked for", {"HTTP/1.1 200 OK", "Content-Encoding: br", ""}, unreadable},
        {"a transfer coding",
         {"HTTP/1.1 200 OK", "Transfer-Encoding: gzip", "Transfer-Encoding: chunked", ""},
         unreadable},
        {"two lengths", {"HTTP/1.1 200 OK", "Content-Length: 1", "Content-Length: 2", ""}, unreadable},
        {"a length that is none", {"HTTP/1.1 200 OK", "Content-Length: -1", ""}, unreadable},
        {"one length twice", {"HTTP/1.1 200 OK", "Content-Length: 2", "Content-Length: 2, 2", ""}, ended},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        ResponseHead head;
        ResponseHead::Verdict verdict = more;
        for (const QByteArray& line : item.lines) {
            verdict = head.read(line + "\r\n");
            // Only a refusal stops the feeding. Lines after an `ended` are still read, so the
            // verdict compared is the one for the last line.
            if (verdict != more && verdict != ended) {
                break;
            }
        }
        EXPECT_EQ(verdict, item.verdict);
        if (verdict == ended) {
            EXPECT_EQ(head.status(), item.status);
            EXPECT_EQ(head.headers().value("Content-Encoding"), item.encoding);
        }
    }
}

// Tests the two bounds without a connection: the bytes as they arrive and the bytes they decode to
// are each held against `bound`.
TEST(BodyStore, BoundsWhatArrivesAndWhatItDecodesTo) {
    using enum BodyStore::Verdict;
    struct Case {
        const char* name;
        QByteArray encoding;
        QByteArrayList pieces;
        qsizetype bound;
        BodyStore::Verdict verdict;
        QByteArray body = {};
    };
    const QByteArray nodes(1000, 'n');
    const QByteArray gzipped = compressed(nodes, true);
    // The size on arrival. A bound one below it has to fail when those bytes are stored as they
    // are.
    const qsizetype encoded = gzipped.size();
    // The bounds sit right at the edge: two members decode to 2000 bytes, which pass at 2000 and
    // fail at 1999. The hundred empty members decode to nothing but take at least 20 bytes each,
    // so they pass the bound of 1000 by their arrival alone.
    const Case cases[] = {
        {"plain", "", {"no", "des"}, 5, taken, "nodes"},
        {"plain, past the bound", "", {"no", "des"}, 4, tooLarge},
        {"one member in pieces", "gzip", {gzipped.first(3), gzipped.sliced(3)}, 1000, taken, nodes},
        {"two members", "gzip", {gzipped + gzipped}, 2000, taken, nodes + nodes},
        {"two members, decoded past the bound", "gzip", {gzipped, gzipped}, 1999, tooLarge},
        {"members that hold nothing, past the bound as they arrive", "gzip", QByteArrayList(100, compressed({}, true)),
         1000, tooLarge},
        {"a member that arrives past the bound", "", {gzipped}, encoded - 1, tooLarge},
        {"a member cut short", "gzip", {gzipped.chopped(1)}, 1000, unreadable},
        {"a member and a byte", "gzip", {gzipped, "x"}, 1000, unreadable},
        {"deflate twice", "deflate", {compressed(nodes, false).repeated(2)}, 1000, unreadable},
        {"nothing at all", "gzip", {}, 1000, taken},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // The decoder is dereferenced without a check, so a row may only name an encoding that
        // forEncoding() knows.
        BodyStore store(*BodyDecoder::forEncoding(item.encoding), item.bound);
        BodyStore::Verdict verdict = taken;
        // Stops at the first verdict other than `taken`; no further piece is added to a store that
        // has given up.
        for (qsizetype index = 0; verdict == taken && index < item.pieces.size(); ++index) {
            verdict = store.add(item.pieces[index]);
        }
        if (verdict == taken) {
            // Only the end of the input can show that a member was cut short, since until then its
            // last byte might still come. With no piece at all, even gzip finishes well and gives
            // an empty body.
            verdict = store.finish();
        }
        EXPECT_EQ(verdict, item.verdict);
        if (verdict == taken) {
            EXPECT_EQ(store.take(), item.body);
        }
    }
}

} // namespace
} // namespace veltora::test
