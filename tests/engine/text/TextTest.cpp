/*
 * Checks the path of a label from its source string to glyphs: markup parsing, line breaking,
 * shrinking, font fallback, right-to-left order and mesh building. Most tests build a label from
 * YAML, set a text and read the result back through Info(), which holds the lines, characters and
 * glyphs of the current layout. Effects hook in after the glyphs are placed, so those tests
 * compare the moved glyphs with a flat copy taken earlier. The last two tests spawn floating texts
 * from a pooled prefab.
 */
#include "engine/text/Text.h"

#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/text/FloatingText.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"
#include "engine/text/TextWobble.h"
#include "engine/text/Typewriter.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Make builds a label from YAML fields, and Lines turns its layout back into strings, so a test
// can state its expected line breaks as plain text.
class TextTest : public EngineTest {
protected:
    // The default box is far larger than the short texts in these tests, so nothing wraps or
    // shrinks unless a test passes a smaller size.
    static Ref<Text> Make(std::string_view fields, Vec2 size = {2000, 400})
    {
        // Each doubled brace prints as one, and the innermost {} takes the fields, so "style:
        // body" ends up as Text: {style: body}.
        const std::string yaml = fmt::format("{{rect: {{size: [{}, {}]}}, Text: {{{}}}}}", size.x, size.y, fields);
        return InstantiateYaml(yaml)->GetComponent<Text>();
    }

    static std::vector<std::string> Lines(Ref<Text> label)
    {
        std::vector<std::string> lines;
        const TextInfo& info = label->Info();
        for (const TextInfo::Line& line : info.lines) {
            lines.emplace_back();
            // The range is inclusive and stops at the last visible character, which leaves out the
            // space or newline at a break. An empty line must have its last index below its first,
            // so that it yields "".
            for (int i = line.firstCharacter; i <= line.lastVisibleCharacter; ++i)
                Strings::AppendUtf8(lines.back(), info.characters[i].code);
        }
        return lines;
    }
};

TEST_F(TextTest, TagsNestStayOpenAndLeaveOtherBracketsAlone)
{
    // The tags overlap on purpose. </color> closes the inner colour although <b> was opened later,
    // so d is red again. <size=50%> is never closed and still holds at e. The offset is a fraction
    // of the size passed in: 10 / 40 = 0.25.
    const Markup markup = Markup::Parse("a<color=#FF0000>b<size=50%><color=ink><b>c</color></b>d<voffset=10>e", 40);
    ASSERT_EQ(markup.ToString(), "abcde");
    EXPECT_FALSE(markup.characters[0].color);
    EXPECT_EQ(markup.characters[2].color, Color::FromHex("22304A"));
    EXPECT_TRUE(markup.characters[2].bold);
    EXPECT_EQ(markup.characters[3].color, Color::Red);
    EXPECT_EQ(markup.characters[4].scale, 0.5f);
    EXPECT_EQ(markup.characters[4].rise, 0.25f);

    EXPECT_THAT(Markup::Parse("<sprite=26><sprite name=\"infinity\">", 40).sprites, ElementsAre("26", "infinity"));
    // Anything that isn't a complete tag with a usable value stays in the text as typed, including
    // a size of zero.
    for (const char* plain : {"1 < 2 > 0", "<3", "<color=nope>", "<size=0>", "<>", "<sprite>"})
        EXPECT_EQ(Markup::Parse(plain, 40).ToString(), plain);
}

TEST_F(TextTest, LinesBreakWhereEachScriptAllows)
{
    // The second field sets the width of the box. かにかに would fit on the first line, but 。 may not
    // begin a line, so the に before it moves down as well. Korean breaks at its space although two
    // more syllables would fit, while a single long word has to be split.
    const struct {
        std::string text, widest;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", "one two", {"one two", "three"}},
        {"a\n\nb", "aaaa", {"a", "", "b"}},
        {"mmmmm", "mmm", {"mmm", "mm"}},
        {"かにかに。かに", "かにかに", {"かにか", "に。かに"}},
        {"안녕 하세요", "안녕 하세", {"안녕", "하세요"}},
    };
    // With autoSize on, a label could shrink its text to fit and hide the breaks under test.
    const Ref<Text> label = Make("style: body, autoSize: false");
    for (const auto& [text, widest, lines] : cases) {
        // The box is measured from the widest text in the label's own font, so the cases don't
        // depend on pixel sizes. The real text goes in after the resize.
        label->SetText(widest);
        RectOf(label)->SetSize({label->PreferredWidth(), 400});
        label->SetText(text);
        EXPECT_EQ(Lines(label), lines);
    }
}

TEST_F(TextTest, ALastLineOfOneWordTakesWordsFromTheLinesAbove)
{
    // The box is as wide as "one two three". Filling each line in turn would leave "four" alone
    // below it; moving "three" down keeps two lines and evens them out.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three four", {"one two", "three four"}},
        // Where no narrower lines keep the count, and where the text breaks the line itself, it stays.
        {"one two three", {"one two three"}},
        {"one two three\nfour", {"one two three", "four"}},
        {"mmmmmmm mmmmmmm four", {"mmmmmmm", "mmmmmmm", "four"}},
    };
    const Ref<Text> label = Make("style: body, autoSize: false");
    label->SetText("one two three");
    RectOf(label)->SetSize({label->PreferredWidth(), 400});
    for (const auto& [text, lines] : cases) {
        label->SetText(text);
        EXPECT_EQ(Lines(label), lines) << text;
    }
}

TEST_F(TextTest, ShrinksBeforeSplittingAWordAndThenCutsShort)
{
    // The word has no place to break, so the font size gives way first. The width must land
    // between about 214 and 220, which shows that it shrinks no further than it has to.
    const Ref<Text> label = Make("style: body, text: Unterwasserwelt", {220, 400});
    EXPECT_THAT(Lines(label), ElementsAre("Unterwasserwelt"));
    EXPECT_NEAR(label->Info().size.x, 217, 3.1f);

    // The size can't go below 36, and the box is too low for a second line, so the text is cut.
    // The width limit holds with the ellipsis included.
    const Ref<Text> cut = Make("text: A very long name for a crab, minSize: 36, overflow: ellipsis", {220, 60});
    EXPECT_EQ(cut->Info().fontSize, 36);
    EXPECT_THAT(Lines(cut), ElementsAre(testing::EndsWith("…")));
    EXPECT_LE(cut->Info().size.x, 220);
}

TEST_F(TextTest, EveryScriptFindsItsGlyphs)
{
    for (const char* style : {"title", "body"}) {
        const Ref<Text> label = Make(fmt::format("style: {}, text: Çağrıß Привет 简體 かに 게 سرطان केकड़ा ★→", style));
        // Glyph 0 is a font's own sign for a missing character, so any other id means that some
        // face had the character.
        for (const TextInfo::Glyph& glyph : label->Info().glyphs)
            EXPECT_NE(glyph.id, 0u) << "character " << glyph.character;
    }
}

TEST_F(TextTest, ACharacterAFacePassesOnComesFromItsFallback)
{
    // The heading face's tilde is a dash, so a line such as "DURATION ~ 180 s" takes it from the next face.
    const TextInfo& info = Make("style: title, text: A~A")->Info();
    ASSERT_EQ(info.glyphs.size(), 3u);
    EXPECT_NE(info.glyphs[1].id, 0u);
    EXPECT_NE(info.glyphs[1].font, info.glyphs[0].font);
    EXPECT_EQ(info.glyphs[2].font, info.glyphs[0].font);
}

TEST_F(TextTest, ArabicJoinsAndRunsLeftwardsAroundItsNumbers)
{
    const TextInfo& info = Make("text: ببب 12")->Info();
    std::vector<int> order;
    std::set<std::uint32_t> forms;
    // Glyphs are listed from left to right on the screen, and each one names the character it came
    // from. Repeats in a row are dropped because one character may be drawn with several glyphs.
    for (const TextInfo::Glyph& glyph : info.glyphs) {
        if (order.empty() || order.back() != glyph.character)
            order.push_back(glyph.character);
        // Characters 0 to 2 are the same letter three times. Joined, they take an initial, a
        // medial and a final shape, so at least three glyph ids appear; unjoined letters would
        // share one.
        if (glyph.character < 3)
            forms.insert(glyph.id);
    }
    // The number is characters 4 and 5 and keeps its own order at the left, with the letters
    // running leftwards after it. Character 3 is the space, which has no glyph.
    EXPECT_THAT(order, ElementsAre(4, 5, 2, 1, 0));
    EXPECT_GE(forms.size(), 3u);
}

TEST_F(TextTest, ASignStaysOnTheLeftOfItsNumberInAnArabicLine)
{
    // Characters from left to right on the screen; spaces draw nothing.
    const auto order = [](const char* text) {
        std::vector<int> seen;
        for (const TextInfo::Glyph& glyph : Make(fmt::format("text: \"{}\"", text))->Info().glyphs)
            if (seen.empty() || seen.back() != glyph.character)
                seen.push_back(glyph.character);
        return seen;
    };
    // Here + is character 0 and 2 is character 1. The letters come first from the left, in
    // reverse, and the sign still stands before its digit.
    EXPECT_THAT(order("+2 ببب"), ElementsAre(5, 4, 3, 0, 1));
    EXPECT_THAT(order("ببب -13"), ElementsAre(4, 5, 6, 2, 1, 0));
    EXPECT_THAT(order("ببب +5%"), ElementsAre(4, 5, 6, 2, 1, 0));
    EXPECT_THAT(order("ببب 3-5"), ElementsAre(4, 5, 6, 2, 1, 0));
    // With spaces around it the minus joins nothing, so the two numbers follow the direction of
    // the line: 5, then the minus, then 3. Without spaces, as above, 3-5 stays in one piece.
    EXPECT_THAT(order("ببب 3 - 5"), ElementsAre(8, 6, 4, 2, 1, 0));
    EXPECT_THAT(order("+2 xp"), ElementsAre(0, 1, 3, 4));
}

TEST_F(TextTest, AWrappedArabicParagraphSetToTheLeftStartsEachLineAtTheRight)
{
    // The block keeps its place at the left; only the lines inside it hang from the right, as Arabic reads.
    const auto lines = [&](const char* text, TextAlign align) {
        // Shrinking is off and the box is narrow, so both sentences have to wrap.
        const Ref<Text> label = Make(fmt::format("style: body, autoSize: false, text: {}", text), {420, 400});
        label->SetAlign(align);
        return label->Info().lines;
    };
    const auto arabic = lines("سرطان صغير يمشي على الشاطئ الكبير كل صباح", TextAlign::Left);
    const auto english = lines("a small crab walks on the big beach every morning", TextAlign::Left);
    ASSERT_GE(arabic.size(), 2u);
    ASSERT_GE(english.size(), 2u);
    // The widest line spans the whole block, so its left edge is the block's left edge, and that
    // has to match the English one.
    const auto widest = std::ranges::max_element(arabic, {}, &TextInfo::Line::width);
    EXPECT_NEAR(widest->left, english[0].left, 0.01f);
    for (const TextInfo::Line& line : arabic)
        EXPECT_NEAR(line.left + line.width, widest->left + widest->width, 0.01f);
    // A shorter last line shows the difference: the Arabic one is indented at the left, the
    // English one is not.
    EXPECT_NE(arabic.back().left, english.back().left);
    EXPECT_NEAR(english.back().left, english[0].left, 0.01f);

    // Centred lines stay centred in either direction.
    const auto centred = lines("سرطان صغير يمشي على الشاطئ الكبير كل صباح", TextAlign::Center);
    for (const TextInfo::Line& line : centred)
        EXPECT_NEAR(line.left + line.width / 2, centred[0].left + centred[0].width / 2, 0.01f);
}

TEST_F(TextTest, AMissingFontFallsBackWithAWarning)
{
    // Neither the file nor the family can be found, so the label has to draw its three letters
    // with another font.
    Content::AddFile("gone.yaml", "{asset: Font, file: /nowhere.ttf, pattern: No Such Family}");
    EXPECT_EQ(Make("font: gone, text: abc")->Info().glyphs.size(), 3u);
    // Three characters use the missing font, but the warning may come only once.
    EXPECT_EQ(Logged(LogLevel::Warning, "No Such Family"), 1);
}

TEST_F(TextTest, AKeyFollowsTheLanguageUntilAPlainTextReplacesIt)
{
    Content::AddFile("probe.en.text.yaml", "left: '{0} left'");
    Content::AddFile("probe.de.text.yaml", "left: noch {0}");
    const Ref<Text> label = Make("");
    // The label keeps the key and the argument 3, so it can build its text again when the language
    // changes.
    label->SetText(LocalizedString("probe/left"), 3);
    EXPECT_THAT(Lines(label), ElementsAre("3 left"));
    Localization::Select(*Localization::FindLocale("de"));
    EXPECT_THAT(Lines(label), ElementsAre("noch 3"));
    EXPECT_EQ(Instantiate(label)->GetText(), "noch 3");
    // This is the text already on show, yet setting it must still drop the key. If equal text were
    // ignored here, the switch to English would bring back "3 left".
    label->SetText("noch 3");
    Localization::Select(*Localization::FindLocale("en"));
    EXPECT_EQ(label->GetText(), "noch 3");
}

TEST_F(TextTest, TheStyleGivesTheColourUnlessTheLabelDoes)
{
    const Ref<Text> body = Make("style: body");
    EXPECT_EQ(body->GetColor(), body->Style()->Color);
    // The colour is read from a copy, so the label's own colour has to survive instantiation as
    // well.
    EXPECT_EQ(Instantiate(Make("style: body, color: white"))->GetColor(), Color::White);
}

TEST_F(TextTest, AnEffectAlwaysGetsFlatGlyphsAndMovesTheOutlineToo)
{
    const Ref<Text> label = Make("style: title, text: Up");
    // This is a copy, not a reference, because the mesh is built again below.
    const std::vector<UIVertex> flat = label->GetMesh().vertices;
    label->OnGlyphsPlaced.Subscribe(label, [](TextInfo& info) {
        for (TextInfo::Glyph& glyph : info.glyphs)
            for (Vec3& corner : glyph.corners)
                corner.y += 10;
    });
    // The second pass matters: if the effect were given the glyphs it had already moved, they
    // would stand 20 higher instead of 10.
    for (int pass = 0; pass < 2; ++pass) {
        label->MarkGlyphsDirty();
        const std::vector<UIVertex>& moved = label->GetMesh().vertices;
        // Two letters at four vertices each make 8. The 24 expected here include the outline's
        // quads, so the loop checks that those move too.
        ASSERT_EQ(moved.size(), 24u);
        for (size_t i = 0; i < moved.size(); ++i)
            EXPECT_NEAR(moved[i].position.y, flat[i].position.y + 10, 0.01f);
    }
}

TEST_F(TextTest, TheTypewriterRaisesMarkersInPlaceAndEndsOnce)
{
    const Ref<Text> label = Make("style: body");
    const Ref<Typewriter> typewriter = label->GetSceneObject()->AddComponent<Typewriter>();
    // All three events write to one string, so the trace also proves their order. The cast to char
    // is enough because the shown texts are ASCII.
    std::string trace;
    typewriter->OnCharacterShown.Subscribe(label, [&](char32_t code) { trace += static_cast<char>(code); });
    typewriter->OnMessage.Subscribe(label, [&](const std::string& name) { trace += "[" + name + "]"; });
    typewriter->OnTextShown.Subscribe(label, [&] { trace += "|"; });

    // The game's clock stands still, so the text can only appear if the typewriter runs on
    // unscaled time.
    Time::SetScale(0);
    typewriter->ShowText("<b>Hi<?wave> you<?end>");
    Advance(1);
    EXPECT_EQ(trace, "Hi[wave] you[end]|");

    trace.clear();
    typewriter->ShowText("Later<?wave>");
    Step();
    EXPECT_TRUE(typewriter->HasPendingMarker("wave"));
    // One step has shown the L. Skipping reveals the rest without character events or the marker,
    // and the second call must not end the text again, hence a single "|".
    typewriter->Skip();
    typewriter->Skip();
    Advance(1);
    EXPECT_EQ(trace, "L|");
    // Once the text has ended the limit is negative and no longer a count such as 5.
    EXPECT_LT(label->VisibleCharacters(), 0);
}

TEST_F(TextTest, WobblingLettersBobOutOfStepAndSettleWhenSwitchedOff)
{
    const Ref<Text> label = Make("style: body, text: Wave");
    const auto heights = [&] {
        std::vector<float> bottoms;
        // Measured from the baseline, so the values hold just the offset within the line.
        for (const TextInfo::Glyph& glyph : label->Info().glyphs)
            bottoms.push_back(glyph.corners[0].y - glyph.baseline);
        return bottoms;
    };
    const std::vector<float> flat = heights();
    const Ref<TextWobble> wobble = label->GetSceneObject()->AddComponent<TextWobble>();
    wobble->Amplitude = 0.1f;
    Advance(0.3f);
    // The layout is marked dirty so that the heights are read from newly placed glyphs.
    label->MarkGlyphsDirty();
    const std::vector<float> bobbing = heights();
    ASSERT_EQ(bobbing.size(), flat.size());
    float largest = 0;
    for (size_t i = 0; i < flat.size(); ++i)
        largest = std::max(largest, std::abs(bobbing[i] - flat[i]));
    // Amplitude is a fraction of the font size, so 0.1 allows at most a tenth of it. The lower
    // bound proves that something moved at all.
    EXPECT_GT(largest, 0.01f * label->Info().fontSize);
    EXPECT_LE(largest, 0.1f * label->Info().fontSize + 0.01f);
    // Neighbours are out of step, so the word is not merely lifted.
    EXPECT_GT(std::abs((bobbing[0] - flat[0]) - (bobbing[2] - flat[2])), 0.001f);

    wobble->SetEnabled(false);
    // Nothing marks the glyphs dirty here, so switching the component off has to refresh the label
    // by itself.
    const std::vector<float> settled = heights();
    for (size_t i = 0; i < flat.size(); ++i)
        EXPECT_NEAR(settled[i], flat[i], 0.001f);
}

TEST_F(TextTest, ALabelGivenNewTextLaysItOutAsAFreshOneWould)
{
    // Each follows a longer, richer text, so that anything left over from it would show.
    const Ref<Text> reused = Make("style: body", {600, 400});
    reused->SetText("<color=#FF0000>a long</color> line <?mark><sprite=3> of אבג words that wraps");
    // Reading Info() forces the rich text through layout; without it the label might never hold
    // the state that could be left over.
    reused->Info();
    for (const char* text : {"12", "<b>x</b><?end>", "", "שלום 7", "a\nb"}) {
        reused->SetText(text);
        const Ref<Text> fresh = Make("style: body", {600, 400});
        fresh->SetText(text);
        EXPECT_EQ(Lines(reused), Lines(fresh)) << text;
        EXPECT_EQ(reused->Info().glyphs.size(), fresh->Info().glyphs.size()) << text;
        EXPECT_EQ(reused->Parsed().markers.size(), fresh->Parsed().markers.size()) << text;
        EXPECT_TRUE(reused->Parsed().sprites.empty()) << text;
        // The smaller count bounds the loop, so a mismatch reported above can't also read past the
        // end of a list.
        for (size_t i = 0; i < std::min(reused->Info().glyphs.size(), fresh->Info().glyphs.size()); ++i)
            EXPECT_EQ(reused->Info().glyphs[i].corners, fresh->Info().glyphs[i].corners) << text;
    }
}

TEST_F(TextTest, AFloatingNumberIsRoundedAsTheFormatterWouldRoundIt)
{
    const Prefab<FloatingText> prefab("ui/floating_text");
    // The values sit where rounding goes wrong most easily: halves on both sides of zero, and
    // -0.4, which rounds to zero.
    for (const float number : {7.0f, 7.5f, -2.5f, 0.4f, -0.4f, 9999.4f, 1234.567f}) {
        const Ref<FloatingText> text = prefab->Spawn({0, 0, 0}, number);
        Advance(0.02);
        EXPECT_EQ(text->Label()->GetText(), Format::Number(static_cast<double>(number), "0")) << number;
    }
}

TEST_F(TextTest, AFloatingTextRisesAndComesBackAsItsTemplate)
{
    const Prefab<FloatingText> prefab("ui/floating_text");
    const Ref<FloatingText> first = prefab->Spawn({0, 0, 0}, 12500);
    // The prefix and the colour are set on the spawned instance. Both must be gone when it is used
    // again.
    first->LeftText = "-";
    first->Label()->SetColor(Color::Red);
    const float start = first->GetTransform()->Position().y;
    Advance(0.3);
    EXPECT_EQ(first->Label()->GetText(), "-12.5K");
    EXPECT_GT(first->GetTransform()->Position().y, start);
    // The first text is still on the screen, so this spawn needs an instance of its own.
    EXPECT_NE(prefab->Spawn({0, 0, 0}), first);

    Advance(1);
    // By now the first text has ended, so the same object is handed out again, with the template's
    // white and no prefix.
    EXPECT_EQ(prefab->Spawn({0, 0, 0}, 7), first);
    EXPECT_EQ(first->Label()->GetText(), "7");
    EXPECT_EQ(first->Label()->GetColor(), Color::White);
}

} // namespace
