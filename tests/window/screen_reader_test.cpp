// The real program read and driven the way a screen reader does it: through
// the AT-SPI accessibility bus alone, on a real X server. What the bus must
// say is taken from the band model, driven here with the same picks.
//
//   screen_reader_test PATH_TO_RINGMARK [gtest options]
//
// The program runs in this process's locale and time zone settings (CTest
// runs it in several), and the model says what it must show in them.

#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/band_panel.h"
#include "model/text_conversions.h"
#include "tests/window/screen_reader_session.h"

namespace ringmark::testing {
namespace {

using namespace std::chrono_literals;

// Long enough for the sanitizer build on a busy machine; a press lands
// about 100 ms after the action (the button shows itself pressed first).
constexpr auto kShowTimeout = 15s;
constexpr auto kPoll = 20ms;

// ---------------------------------------------------------------------------
// Reading the bus

using Accessible = std::shared_ptr<AtspiAccessible>;

Accessible Adopt(AtspiAccessible* object) {
    return {object, [](AtspiAccessible* p) {
                if (p) g_object_unref(p);
            }};
}

int busErrors = 0;

// A bus error fails the running test.
void Check(GError* error, const char* what) {
    if (!error) return;
    ++busErrors;
    ADD_FAILURE() << what << ": " << error->message;
    g_error_free(error);
}

std::string Take(gchar* text) {
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

// One text property of an object, read afresh from the program.
std::string Read(gchar* (*getter)(AtspiAccessible*, GError**), AtspiAccessible* object,
                 const char* what) {
    GError* error = nullptr;
    std::string value = Take(getter(object, &error));
    Check(error, what);
    return value;
}

std::string Name(AtspiAccessible* object) {
    return Read(atspi_accessible_get_name, object, "name");
}
std::string Description(AtspiAccessible* object) {
    return Read(atspi_accessible_get_description, object, "description");
}
std::string Role(AtspiAccessible* object) {
    return Read(atspi_accessible_get_role_name, object, "role");
}

bool Showing(AtspiAccessible* object) {
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    const bool showing = states && atspi_state_set_contains(states, ATSPI_STATE_SHOWING);
    if (states) g_object_unref(states);
    return showing;
}

// What the Text interface holds, as a screen reader reads a text box.
std::string Text(AtspiAccessible* object) {
    AtspiText* text = atspi_accessible_get_text_iface(object);
    if (!text) return "(no text interface)";
    GError* error = nullptr;
    std::string content = Take(atspi_text_get_text(text, 0, -1, &error));
    g_object_unref(text);
    Check(error, "text");
    return content;
}

std::vector<std::string> ActionNames(AtspiAccessible* object) {
    std::vector<std::string> names;
    AtspiAction* action = atspi_accessible_get_action_iface(object);
    if (!action) return names;
    const int count = atspi_action_get_n_actions(action, nullptr);
    for (int i = 0; i < count; ++i)
        names.push_back(Take(atspi_action_get_action_name(action, i, nullptr)));
    g_object_unref(action);
    return names;
}

// Invokes the object's "Press" action, as a screen reader's activate
// command does. False, with a failure, when it has none.
bool Press(AtspiAccessible* object, const std::string& what) {
    const std::vector<std::string> names = ActionNames(object);
    const auto press = std::find(names.begin(), names.end(), "Press");
    if (press == names.end()) {
        std::string offered;
        for (const std::string& name : names) offered += " \"" + name + "\"";
        ADD_FAILURE() << "\"" << what << "\" (" << Role(object)
                      << ") offers no Press action; it offers:"
                      << (offered.empty() ? " none" : offered);
        return false;
    }
    AtspiAction* action = atspi_accessible_get_action_iface(object);
    GError* error = nullptr;
    atspi_action_do_action(action, static_cast<int>(press - names.begin()), &error);
    g_object_unref(action);
    Check(error, "Press");
    return true;
}

// One object of the program's tree, in depth-first order.
struct Node {
    Accessible object;
    int parent;  // index into the tree; -1 for the application
    std::string role;
    std::string name;  // as first read; stripes and the clock change theirs
};

void Walk(AtspiAccessible* object, int parent, std::vector<Node>& tree) {
    const int self = static_cast<int>(tree.size());
    tree.push_back({Adopt(static_cast<AtspiAccessible*>(g_object_ref(object))), parent,
                    Role(object), Name(object)});
    GError* error = nullptr;
    const int count = atspi_accessible_get_child_count(object, &error);
    Check(error, "child count");
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, &error);
        Check(error, "child");
        if (!child) continue;
        Walk(child, self, tree);
        g_object_unref(child);
    }
}

// Why a name or description would read badly; empty when it reads well.
std::string Flaw(const std::string& text) {
    if (text.empty()) return "is empty";
    if (std::isspace(static_cast<unsigned char>(text.front())) ||
        std::isspace(static_cast<unsigned char>(text.back())))
        return "starts or ends with a blank";
    if (text.find("  ") != std::string::npos) return "has doubled blanks";
    if (std::any_of(text.begin(), text.end(), [](char c) { return std::iscntrl(c); }))
        return "has a control character";
    // An access-key marker would be read out as "ampersand".
    if (text.find('&') != std::string::npos) return "has an access-key '&'";
    // Marks alone ("<<<<<") are read out sign by sign; a unit sign is fine.
    if (text != "%" && std::none_of(text.begin(), text.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c));
        }))
        return "has no word or number in it";
    return {};
}

// ---------------------------------------------------------------------------
// What the bus must say, from the band model

const TextLocale& Locale() {
    static const TextLocale locale = TextLocale::FromEnvironment();
    return locale;
}

// True when `text` is the clock line of a moment in the last few seconds.
bool IsRecentClockText(const std::string& text) {
    const auto now = std::chrono::system_clock::now();
    for (auto moment = now - 3s; moment <= now + 1s; moment += 1s) {
        if (ClockText(moment, Locale()) == text) return true;
    }
    return false;
}

const char* PanelWord(PanelKind kind) {
    return kind == PanelKind::FourBand ? "four-band" : "five-band";
}

// The bands of a panel as the window speaks of them, in stripe order.
std::vector<std::string> Bands(PanelKind kind) {
    if (kind == PanelKind::FourBand) return {"1st digit", "2nd digit", "multiplier", "tolerance"};
    return {"1st digit", "2nd digit", "3rd digit", "multiplier", "tolerance"};
}

// A control a screen reader user presses, and what it does to the panel.
struct Choice {
    std::string name;
    PanelKind panel;
    std::function<void(BandPanel&)> pick;
};

// Every swatch and None Color, named as the window names them: color, band,
// panel.
std::vector<Choice> ColorChoices() {
    std::vector<Choice> choices;
    for (PanelKind kind : {PanelKind::FourBand, PanelKind::FiveBand}) {
        const std::vector<std::string> bands = Bands(kind);
        for (std::size_t band = 0; band < bands.size(); ++band) {
            const bool digit = band + 2 < bands.size();
            const bool multiplier = band + 2 == bands.size();
            for (BandColor color : kAllBandColors) {
                const bool offered = digit        ? DigitOf(color).has_value()
                                     : multiplier ? MultiplierOf(color).has_value()
                                                  : ToleranceOf(kind, color).has_value();
                if (!offered) continue;
                const std::string name =
                    std::string(DisplayName(color)) + ", " + bands[band] + ", " + PanelWord(kind);
                const int digitBand = static_cast<int>(band) + 1;
                std::function<void(BandPanel&)> pick;
                if (digit) {
                    pick = [digitBand, color](BandPanel& p) { p.PickDigit(digitBand, color); };
                } else if (multiplier) {
                    pick = [color](BandPanel& p) { p.PickMultiplier(color); };
                } else {
                    pick = [color](BandPanel& p) { p.PickTolerance(color); };
                }
                choices.push_back({name, kind, pick});
            }
        }
    }
    choices.push_back({"None Color, no tolerance band, four-band", PanelKind::FourBand,
                       [](BandPanel& p) { p.PickTolerance(NoneColor); }});
    return choices;
}

std::vector<Choice> AllChoices() {
    std::vector<Choice> choices = ColorChoices();
    choices.push_back({"Reset four-band", PanelKind::FourBand, [](BandPanel& p) { p.Reset(); }});
    choices.push_back({"Reset five-band", PanelKind::FiveBand, [](BandPanel& p) { p.Reset(); }});
    return choices;
}

constexpr const char* kQuantities[] = {"value in ohm", "value in kiloohm", "value in megaohm",
                                       "tolerance in percent"};

// ---------------------------------------------------------------------------
// The session: one program for the whole run

class SessionEnvironment : public ::testing::Environment {
  public:
    explicit SessionEnvironment(std::string program) : program_(std::move(program)) {}

    static ScreenReaderSession* session;

    void SetUp() override {
        try {
            session_ = std::make_unique<ScreenReaderSession>(program_);
            session = session_.get();
        } catch (const std::exception& error) {
            FAIL() << "the screen reader session did not start: " << error.what();
        }
    }

    void TearDown() override {
        if (!session_) return;
        session = nullptr;
        // Closed like a user closes it: the program must end cleanly, with
        // nothing for the sanitizers to report, and leave nothing running.
        EXPECT_EQ(session_->CloseWindow(), "exit 0");
        std::string strays;
        for (const std::string& stray : session_->Stop()) strays += " [" + stray + "]";
        EXPECT_EQ(strays, "") << "processes left running after the session";
        session_.reset();
    }

  private:
    std::string program_;
    std::unique_ptr<ScreenReaderSession> session_;
};
ScreenReaderSession* SessionEnvironment::session = nullptr;

// What the tests know of the program's tree, read once: the tree does not
// change, only names and texts in it do.
struct Program {
    std::vector<Node> tree;
    std::map<std::string, Accessible> byName;  // first-read names
    struct Panel {
        std::vector<Accessible> boxes;    // ohm, kiloohm, megaohm, tolerance
        std::vector<Accessible> stripes;  // in band order
    };
    std::map<PanelKind, Panel> panels;
    // The model, driven with every pick the tests make on the program.
    std::map<PanelKind, std::unique_ptr<BandPanel>> model;
};

Program& TheProgram() {
    static Program program;
    return program;
}

void ReadTree(AtspiAccessible* application) {
    Program& program = TheProgram();
    Walk(application, -1, program.tree);
    for (const Node& node : program.tree) program.byName.emplace(node.name, node.object);
    for (PanelKind kind : {PanelKind::FourBand, PanelKind::FiveBand}) {
        Program::Panel& panel = program.panels[kind];
        std::string group = PanelWord(kind);
        group[0] = static_cast<char>(std::toupper(group[0]));
        for (const char* quantity : kQuantities) {
            const auto box = program.byName.find(group + " " + quantity);
            if (box != program.byName.end()) panel.boxes.push_back(box->second);
        }
        // The stripes are the labels of the frame that holds the panel's
        // swatches; both frames name their stripes alike.
        const std::string firstSwatch = std::string("Black, 1st digit, ") + PanelWord(kind);
        int frame = -2;
        for (const Node& node : program.tree) {
            if (node.name == firstSwatch) frame = node.parent;
        }
        for (const std::string& band : Bands(kind)) {
            for (const Node& node : program.tree) {
                if (node.parent == frame && node.name.rfind(band + " stripe: ", 0) == 0)
                    panel.stripes.push_back(node.object);
            }
        }
        program.model[kind] = std::make_unique<BandPanel>(kind, Locale());
    }
}

// One panel as the bus shows it, or as the model says it must be shown.
std::string Shown(PanelKind kind) {
    const Program::Panel& panel = TheProgram().panels.at(kind);
    std::string shown;
    for (const Accessible& box : panel.boxes) shown += "[" + Text(box.get()) + "] ";
    for (const Accessible& stripe : panel.stripes) shown += "[" + Name(stripe.get()) + "] ";
    return shown;
}

std::string Expected(PanelKind kind) {
    const BandPanel& model = *TheProgram().model.at(kind);
    std::string expected;
    for (int readout = 0; readout < kReadoutCount; ++readout)
        expected += "[" + model.Text(Readout(readout)) + "] ";
    const std::vector<std::string> bands = Bands(kind);
    for (int stripe = 0; stripe < model.StripeCount(); ++stripe) {
        expected += "[" + bands[static_cast<std::size_t>(stripe)] +
                    " stripe: " + std::string(StripeColorName(kind, model.StripeColor(stripe))) +
                    "] ";
    }
    return expected;
}

// Waits until both panels show what the model says, then compares them.
void ExpectPanelsShowTheModel(const std::string& after) {
    const auto deadline = std::chrono::steady_clock::now() + kShowTimeout;
    const auto agree = [] {
        return Shown(PanelKind::FourBand) == Expected(PanelKind::FourBand) &&
               Shown(PanelKind::FiveBand) == Expected(PanelKind::FiveBand);
    };
    // A program gone from the bus answers every read with an error: one
    // round of them is enough.
    const int errorsBefore = busErrors;
    while (!agree() && busErrors == errorsBefore && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kPoll);
    EXPECT_EQ(Shown(PanelKind::FourBand), Expected(PanelKind::FourBand)) << "after " << after;
    EXPECT_EQ(Shown(PanelKind::FiveBand), Expected(PanelKind::FiveBand)) << "after " << after;
}

// Finds the control by the name a screen reader reads, presses it through
// the bus and waits until the program shows what the model shows.
void PressAndCompare(const Choice& choice) {
    Program& program = TheProgram();
    const auto found = program.byName.find(choice.name);
    if (found == program.byName.end()) {
        ADD_FAILURE() << "nothing on the bus is named \"" << choice.name << "\"";
        return;
    }
    if (!Press(found->second.get(), choice.name)) return;
    choice.pick(*program.model.at(choice.panel));
    ExpectPanelsShowTheModel(choice.name);
}

void PressAndCompare(const std::string& name) {
    for (const Choice& choice : AllChoices()) {
        if (choice.name == name) return PressAndCompare(choice);
    }
    ADD_FAILURE() << "no such control in the test's list: " << name;
}

class ScreenReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ScreenReaderSession* session = SessionEnvironment::session;
        ASSERT_TRUE(session) << "no session";
        if (TheProgram().tree.empty()) ReadTree(session->Application());
        for (PanelKind kind : {PanelKind::FourBand, PanelKind::FiveBand}) {
            ASSERT_EQ(TheProgram().panels[kind].boxes.size(), 4u) << PanelWord(kind) << " boxes";
            ASSERT_EQ(TheProgram().panels[kind].stripes.size(), Bands(kind).size())
                << PanelWord(kind) << " stripes";
        }
        // Every test starts from both panels cleared.
        PressAndCompare("Reset four-band");
        PressAndCompare("Reset five-band");
    }
};

// ---------------------------------------------------------------------------
// The tests

// Every swatch and None Color, each once and in a mixed order, so that
// digits, multipliers and tolerances meet in many combinations. Each press
// changes its stripe, so the wait for the model's view also waits for the
// press to land.
TEST_F(ScreenReaderTest, EveryColorChoiceIsFoundByNameAndPressedThroughItsAction) {
    std::vector<Choice> choices = ColorChoices();
    EXPECT_EQ(choices.size(), 78u + 1u);
    std::mt19937 random(20261212);
    std::shuffle(choices.begin(), choices.end(), random);
    for (const Choice& choice : choices) {
        PressAndCompare(choice);
        if (HasFailure()) break;  // one wrong press makes the rest noise
    }
}

struct Case {
    const char* title;
    std::vector<const char*> presses;
    // Ohm, kiloohm, megaohm and tolerance boxes of each panel at the end.
    std::array<const char*, 4> fourBand, fiveBand;
};
constexpr std::array<const char*, 4> kCleared{"0", "0", "0", "0"};

// Names the case in failure reports.
void PrintTo(const Case& c, std::ostream* out) { *out << c.title; }

const Case kCases[] = {
    {"FourBandYellowVioletRedGold",
     {"Yellow, 1st digit, four-band", "Violet, 2nd digit, four-band", "Red, multiplier, four-band",
      "Gold, tolerance, four-band"},
     {"4700", "4.7", "0.0047", "+/- 5"},
     kCleared},
    {"FourBandBrownRedGoldSilver",
     {"Brown, 1st digit, four-band", "Red, 2nd digit, four-band", "Gold, multiplier, four-band",
      "Silver, tolerance, four-band"},
     {"1.2", "0.0012", "1.2E-06", "+/- 10"},
     kCleared},
    {"FourBandNoneColor",
     {"Yellow, 1st digit, four-band", "Violet, 2nd digit, four-band", "Red, multiplier, four-band",
      "Gold, tolerance, four-band", "None Color, no tolerance band, four-band"},
     {"4700", "4.7", "0.0047", "+/- 20"},
     kCleared},
    {"FiveBandBrownBlackBlackBrown",
     {"Brown, 1st digit, five-band", "Black, 2nd digit, five-band", "Black, 3rd digit, five-band",
      "Brown, multiplier, five-band", "Brown, tolerance, five-band"},
     kCleared,
     {"1000", "1", "0.001", "+/- 1"}},
    {"FiveBandWhiteWhiteWhiteViolet",
     {"White, 1st digit, five-band", "White, 2nd digit, five-band", "White, 3rd digit, five-band",
      "Violet, multiplier, five-band", "Violet, tolerance, five-band"},
     kCleared,
     {"9990000000", "9990000", "9990", "+/- 0.10"}},
    {"FourBandResetKeepsFiveBand",
     {"Yellow, 1st digit, four-band", "Violet, 2nd digit, four-band", "Red, multiplier, four-band",
      "Gold, tolerance, four-band", "Brown, 1st digit, five-band", "Black, 2nd digit, five-band",
      "Black, 3rd digit, five-band", "Brown, multiplier, five-band", "Blue, tolerance, five-band",
      "Reset four-band"},
     kCleared,
     {"1000", "1", "0.001", "+/- 0.25"}},
    {"FiveBandResetKeepsFourBand",
     {"Yellow, 1st digit, four-band", "Violet, 2nd digit, four-band", "Red, multiplier, four-band",
      "None Color, no tolerance band, four-band", "Brown, 1st digit, five-band",
      "Black, 2nd digit, five-band", "Black, 3rd digit, five-band", "Brown, multiplier, five-band",
      "Gray, tolerance, five-band", "Reset five-band"},
     {"4700", "4.7", "0.0047", "+/- 20"},
     kCleared},
};

class ScreenReaderCaseTest : public ScreenReaderTest, public ::testing::WithParamInterface<Case> {};

// A value as the table writes it ("4.7"), with the user's decimal
// separator; tolerance texts are the same in every locale.
std::string InLocale(std::string text, bool value) {
    const std::size_t point = text.find('.');
    if (value && point != std::string::npos) text.replace(point, 1, Locale().decimalSeparator);
    return text;
}

TEST_P(ScreenReaderCaseTest, BoxesReadTheValueOfThePicks) {
    const Case& c = GetParam();
    for (const char* press : c.presses) PressAndCompare(press);
    for (PanelKind kind : {PanelKind::FourBand, PanelKind::FiveBand}) {
        const std::array<const char*, 4>& texts =
            kind == PanelKind::FourBand ? c.fourBand : c.fiveBand;
        const Program::Panel& panel = TheProgram().panels.at(kind);
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(Text(panel.boxes[i].get()), InLocale(texts[i], i < 3))
                << PanelWord(kind) << " " << kQuantities[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Picks, ScreenReaderCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.title);
                         });

// The window itself reads as a window with its title, as task switchers and
// screen readers announce it.
TEST_F(ScreenReaderTest, TheWindowReadsAsAFrameWithItsTitle) {
    const std::vector<Node>& tree = TheProgram().tree;
    ASSERT_GT(tree.size(), 1u);
    EXPECT_EQ(tree[1].parent, 0);
    EXPECT_EQ(tree[1].role, "frame");
    EXPECT_EQ(tree[1].name, "Ringmark to Resistance Value Converter");
}

// The clock line is read as the date and time it shows, and a reader that
// comes back a moment later hears the new time.
TEST_F(ScreenReaderTest, ClockLineReadsTheDateAndTimeAndFollowsTheTicks) {
    const std::vector<Node>& tree = TheProgram().tree;
    Accessible clock;
    std::string windowLabels;
    for (const Node& node : tree) {
        if (node.role != "label") continue;
        const std::string name = Name(node.object.get());
        if (IsRecentClockText(name)) clock = node.object;
        if (node.parent >= 0 && tree[node.parent].parent == 0) windowLabels += " \"" + name + "\"";
    }
    ASSERT_TRUE(clock) << "no label reads the date and time; the window's labels read:"
                       << windowLabels;
    EXPECT_EQ(Description(clock.get()), "Date and time");

    const std::string first = Name(clock.get());
    std::string second = first;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (second == first && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
        second = Name(clock.get());
    }
    EXPECT_NE(second, first) << "the clock line kept reading \"" << first << "\"";
    EXPECT_TRUE(IsRecentClockText(second)) << second;
}

// Every object a screen reader can land on reads a name worth hearing:
// nameless decoration, doubled or stray blanks and strings of marks are
// noise. Descriptions, where given, read as cleanly. The clock line reads its
// own text, separator included, checked against the model above.
TEST_F(ScreenReaderTest, EveryObjectAScreenReaderStopsAtReadsACleanName) {
    const std::vector<Node>& tree = TheProgram().tree;
    int checked = 0;
    for (const Node& node : tree) {
        AtspiAccessible* object = node.object.get();
        if (!Showing(object)) continue;
        ++checked;
        const std::string name = Name(object);
        const std::string where =
            node.role + " in \"" + (node.parent >= 0 ? tree[node.parent].name : "") + "\"";
        if (node.role == "label" && IsRecentClockText(name)) continue;
        EXPECT_EQ(Flaw(name), "") << "the name \"" << name << "\" of a " << where;
        const std::string description = Description(object);
        if (!description.empty()) {
            EXPECT_EQ(Flaw(description), "")
                << "the description \"" << description << "\" of \"" << name << "\"";
        }
    }
    EXPECT_GT(checked, 150);
}

}  // namespace
}  // namespace ringmark::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH_TO_RINGMARK [gtest options]\n", argv[0]);
        return 2;
    }
    // The program runs with this process's locale and time zone settings;
    // the model computes what it must show in the same ones.
    ::testing::AddGlobalTestEnvironment(new ringmark::testing::SessionEnvironment(argv[1]));
    return RUN_ALL_TESTS();
}
