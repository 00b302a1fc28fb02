/*
 * Checks how panel text becomes what the app shows: HTML to Markdown, addresses to accepted URLs,
 * and Markdown to a list of typed blocks with a separate list of links. The cases run from the
 * single converters to renderRichContent, whose blocks refer to links by their index in that list,
 * so text, pictures and link places must agree on the numbering. Notices and articles go through
 * the same renderer with a different mode, and articles accept fewer picture addresses. The last
 * cases cover the plain preview of a notice and a bound on the blocks that hostile input can
 * produce.
 */
#include "panel/content/content_blocks.h"
#include "panel/content/rich_content.h"
#include "panel/content/rich_content_model.h"
#include "support/panel/hostile_markup.h"
#include "support/testing.h"

#include <QTextCursor>
#include <QTextDocument>

namespace veltora::test {
namespace {

// The closing slash matters: a relative address replaces whatever follows the last slash, so
// "guide" gives /app/guide here, but would give /guide if the base ended in "app".
constexpr const char* base = "https://panel.example.com/app/";

TEST(RichContent, HtmlBecomesMarkdownAndMarkdownStaysAsItIs) {
    // A picture between words gets a line of its own, while one inside a link stays inline so that
    // the link still wraps it. The picture with an empty source vanishes without a break, which is
    // why "b" and "c" join to "bc". The input with only a <u> tag is still taken as Markdown: its
    // outer spaces go and its marks stay.
    const std::pair<QString, QString> cases[] = {
        {"<p>Use <b>WELCOME20</b> now</p><p>Second</p>", "Use **WELCOME20** now\nSecond"},
        {"<h2 class=x>Main <i>news</i></h2>text", "## Main news\ntext"},
        {"<ul><li>one</li><li>two</li></ul>", "- one\n- two"},
        {R"(<p>a<img alt="Map" src=" /m.png ">b<img src="">c</p>)", "a\n![Map](/m.png)\nbc"},
        {R"(<a href="https://x.io/p"><img src="/i.svg" alt="i"> go <strong>now</strong></a>)",
         "[![i](/i.svg) go now](https://x.io/p)"},
        // References are decoded last, so what they spell stays text, inside code and out; an "&amp;" spells a
        // reference that is read as well.
        {"<p><code>&lt;id&gt;</code> and &lt;b&gt; &amp;lt; &amp;amp;lt; &amp;#65;</p>",
         R"(`<id>` and \<b> \< \&amp;lt; A)"},
        {"<style>p{}</style><script>x()</script><!-- c --><p>kept</p><hr>after", "kept\n---\nafter"},
        {"  **Bold** and <u>under</u>  ", "**Bold** and <u>under</u>"},
        {"", ""},
    };
    for (const auto& [html, markdown] : cases) {
        EXPECT_EQ(htmlToMarkdown(html), markdown) << html.toStdString();
    }
    // An HTML article body loses its tags, its picture and its bold marks altogether, whereas a
    // Markdown body is only trimmed and keeps its "##".
    EXPECT_EQ(articleBodyText(" <p>Try <b>this</b></p><img src=x> "), "Try this");
    EXPECT_EQ(articleBodyText(" ## Title "), "## Title");
}

TEST(RichContent, OnlyWebAddressesAndEmbeddedPicturesAreAccepted) {
    // An empty optional stands for a refused address; notice and article hold the expected answers
    // of the two resolvers for the same input.
    struct Case {
        QString address;
        std::optional<QString> notice;
        std::optional<QString> article;
    };
    // Outer spaces are trimmed and an inner one is encoded as %20. The base has one folder to
    // climb out of, so the surplus "../" steps are dropped and the result stays on the panel's
    // host. An embedded picture is the one case here where the two resolvers differ.
    const Case cases[] = {
        {"https://x.io/a b", "https://x.io/a%20b", "https://x.io/a%20b"},
        {" guide#step ", "https://panel.example.com/app/guide#step", "https://panel.example.com/app/guide#step"},
        {"../../../etc/passwd", "https://panel.example.com/etc/passwd", "https://panel.example.com/etc/passwd"},
        {"data:image/png;base64,AAAA", "data:image/png;base64,AAAA", std::nullopt},
        {"file:///etc/passwd", std::nullopt, std::nullopt},
        {"qrc:/qt/qml/Veltora/Kit/Icon.qml", std::nullopt, std::nullopt},
        {"mailto:a@b.c", std::nullopt, std::nullopt},
        {"tel:123", std::nullopt, std::nullopt},
        {"javascript:alert(1)", std::nullopt, std::nullopt},
        {"https://", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
    };
    for (const Case& item : cases) {
        // Comparing the fully encoded form makes the %20 visible, and a refusal passes through as
        // an empty optional instead of becoming an empty string.
        const auto text = [](const std::optional<QUrl>& url) {
            return url ? std::optional(url->toString(QUrl::FullyEncoded)) : std::nullopt;
        };
        EXPECT_EQ(text(resolveContentUri(item.address, base)), item.notice) << item.address.toStdString();
        EXPECT_EQ(text(resolveArticleUri(item.address, base)), item.article) << item.address.toStdString();
    }
    // A link opens a web page only, although a notice shows an embedded picture.
    EXPECT_EQ(resolveContentLink(" guide#step ", base), QUrl("https://panel.example.com/app/guide#step"));
    // The upper-case scheme shows that the refusal does not hang on the spelling of "data".
    for (const char* address : {"data:image/png;base64,AAAA", "data:image/svg+xml;base64,PHN2Zz4=",
                                "data:text/html;base64,PHNjcmlwdD4=", "DATA:image/png;base64,AAAA", "mailto:a@b.c"}) {
        EXPECT_EQ(resolveContentLink(address, base), std::nullopt) << address;
    }
    // An article needs a web base for a relative address; a notice takes what parses.
    EXPECT_EQ(resolveArticleUri("/a", "file:///home/"), std::nullopt);
    // Joined to this base, "/a" is a file address, and the notice resolver refuses that scheme as
    // well.
    EXPECT_EQ(resolveContentUri("/a", "file:///home/"), std::nullopt);
}

TEST(RichContent, BlocksEscapeTheTextAndKeepOnlyAcceptedPictures) {
    // Each part of this notice yields blocks at fixed positions that the checks below index:
    // heading 0, paragraph 1, picture 2, quote 3, list items 4 and 5, code 6, table 7. The picture
    // with a file address yields no block, so adding or moving a part here shifts the later
    // indices.
    const QString notice =
        "# Title\n\nSee [the guide](guide) and `<x>`, <u>raw</u> &amp; **bold**\n\n"
        "[![Map](map.png)](https://x.io/map) ![](file:///etc/hostname)\n\n"
        "> quoted\n\n1. first\n2. second\n\n```\nint x = 1 < 2;\n```\n\n| a | b |\n|---|---|\n| 1 | 2 |";
    const RenderedContent content = renderRichContent(notice, RichContentModel::Notice, base);
    const auto kinds = mapped(content.blocks, &ContentBlock::kind);
    EXPECT_EQ(kinds,
              QStringList({"heading", "paragraph", "image", "paragraph", "paragraph", "paragraph", "code", "table"}));
    // Links keep the address as it was written, so "guide" is not yet resolved, unlike a picture's
    // source. Their order gives the numbers used elsewhere: the guide is 0, hence href="0" in the
    // text, and the map is 1, hence imageLink 1.
    EXPECT_EQ(content.links, QStringList({"guide", "https://x.io/map"}));
    EXPECT_EQ(content.blocks[1].text, R"(See <a href="0">the guide</a> and <code>&lt;x&gt;</code>, )"
                                      R"(&lt;u&gt;raw&lt;/u&gt; &amp; <b>bold</b>)");
    EXPECT_EQ(content.blocks[2].imageSource, "https://panel.example.com/app/map.png");
    EXPECT_EQ(content.blocks[2].imageAlt, "Map");
    EXPECT_EQ(content.blocks[2].imageLink, 1);
    EXPECT_EQ(content.blocks[3].quoteDepth, 1);
    EXPECT_EQ(mapped(content.blocks.mid(4, 2), &ContentBlock::bullet), QStringList({"1.", "2."}));
    // A code block carries its text unescaped, unlike the paragraph above, where "<" arrives as an
    // entity.
    EXPECT_EQ(content.blocks[6].text, "int x = 1 < 2;");
    for (const ContentBlock& block : content.blocks) {
        EXPECT_FALSE(block.text.contains("<img") || block.imageSource.startsWith("file:")) << block.text.toStdString();
    }

    // The embedded picture is refused in an article, so of the two only the web picture makes a
    // block.
    const RenderedContent article = renderRichContent("![x](data:image/png;base64,AAAA) ![y](https://x.io/y.avif)",
                                                      RichContentModel::Article, base);
    EXPECT_EQ(mapped(article.blocks, &ContentBlock::imageSource), QStringList({"https://x.io/y.avif"}));
    EXPECT_TRUE(renderRichContent(" <p> </p> ", RichContentModel::Notice, base).blocks.isEmpty());
    // A picture between two lines leaves no empty line above or below it.
    const RenderedContent pictured =
        renderRichContent("<p>Before</p><img src='/m.png'><p>After</p>", RichContentModel::Notice, base);
    // The empty text in the middle belongs to the picture's own block, not to a blank line.
    EXPECT_EQ(mapped(pictured.blocks, &ContentBlock::text), QStringList({"Before", "", "After"}));
}

TEST(RichContent, EachLinkIsPlacedOnItsOwnWordsInTheShownTextWhateverStandsBeforeIt) {
    // The words of each link, in order, and the text before the last one, which a search for its words would hit.
    const QList<std::tuple<QString, QStringList, QString>> cases{
        {"Read the guide, then [the guide](a).", {"the guide"}, "Read the guide, then "},
        {"[A & B](a) and A & B, or [**A** & _B_](b)", {"A & B", "A & B"}, "A & B and A & B, or "},
        {"Ask [the desk](a)  \nor [the desk](b).", {"the desk", "the desk"}, "Ask the desk or "},
        {"Line [one\ntwo](a) three", {"one two"}, "Line "},
        {"&lt;b&gt; [&lt;b&gt;](a)", {"<b>"}, "<b> "},
        {"| a | b |\n|---|---|\n| [x](a) | x [x](b) |", {"x", "x"}, ""},
    };
    for (const auto& [markdown, words, before] : cases) {
        const RenderedContent content = renderRichContent(markdown, RichContentModel::Notice, base);
        ASSERT_FALSE(content.blocks.isEmpty()) << markdown.toStdString();
        // Only the last block is examined; for the table that one block covers both cells and both
        // links.
        const ContentBlock& block = content.blocks.last();
        const QVariantList places = block.linkPlaces;
        EXPECT_EQ(mapped(places, [](const QVariant& place) { return place.toMap()["words"].toString(); }), words)
            << markdown.toStdString();
        // Read back as the view's text is: what stands before the last link, and that link's own words.
        QTextDocument shown;
        // Places count shown characters, not those of the markup: "A & B" has length 5 although
        // its ampersand is escaped in the block's text. Loading the HTML into a document gives the
        // same count to compare with.
        shown.setHtml(block.text);
        QTextCursor cursor(&shown);
        const QVariantMap last = places.value(places.size() - 1).toMap();
        // A new cursor stands at 0, so keeping the anchor selects from the start to the link's
        // end. In the first case the link is at 21 with length 9, and the selection covers 30
        // characters, past the earlier "the guide".
        cursor.setPosition(last["at"].toInt() + last["length"].toInt(), QTextCursor::KeepAnchor);
        // A hard line break comes back from the selection as a line separator, which the expected
        // text writes as a space.
        const QString upToItsEnd = cursor.selectedText().replace(QChar::LineSeparator, ' ');
        // The table leaves this text empty, since what precedes its last link spans cells; the
        // check of the anchor below still applies to it.
        if (!before.isEmpty()) {
            EXPECT_EQ(upToItsEnd, before + words.last()) << markdown.toStdString();
        }
        // charFormat describes the character before the cursor, so one step past the start reads
        // the link's first character. Its href must be the same index that the place carries.
        cursor.setPosition(last["at"].toInt() + 1);
        EXPECT_EQ(cursor.charFormat().anchorHref().toInt(), last["index"].toInt()) << markdown.toStdString();
    }
}

TEST(RichContent, APreviewReadsTheNoticeAsItsOwnViewDoesWithoutMarkupOrPictures) {
    // Blocks are joined by a single line break, a dash becomes a round bullet and a number stays.
    // Pictures and rules leave no line behind.
    const QList<std::pair<QString, QString>> cases{
        {"Applies to **both** plans, _from_ `today`.", "Applies to both plans, from today."},
        {"# Maintenance\n\nNodes in **Tokyo** restart.\n\n![map](https://x.io/m.png)",
         "Maintenance\nNodes in Tokyo restart."},
        {"<p>Hi <b>you</b> &amp; them</p><p>Read <a href='/k'>the guide</a></p>", "Hi you & them\nRead the guide"},
        {"- one\n- two\n\n1. first", "• one\n• two\n1. first"},
        // A notice with a tag of HTML is read as HTML, as its view reads it; a code block keeps its text.
        {"> quoted <b>as written</b>\n\n---\n\n```\nx = **1**\n```", "quoted as written\nx = **1**"},
        {"", ""},
    };
    for (const auto& [content, preview] : cases) {
        EXPECT_EQ(noticePreviewText(content), preview) << content.toStdString();
    }
}

TEST(RichContent, HostileMarkupEndsSoonWithABoundedResult) {
    // What they cost beside plain text is a figure of `make bench`, hostile_markup_vs_plain.
    for (const QString& text : hostileMarkup()) {
        const RenderedContent notice = renderRichContent(text, RichContentModel::Notice, base);
        const RenderedContent article = renderRichContent(text, RichContentModel::Article, base);
        // The same bound holds in both modes, whatever the length of the input.
        EXPECT_LE(notice.blocks.size(), 400);
        EXPECT_LE(article.blocks.size(), 400);
    }
}

} // namespace
} // namespace veltora::test
