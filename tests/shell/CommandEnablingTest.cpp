// The availability rules of the application's commands, case by case: with and without a
// dossier, from the menus and from the navigation panel, with and without login, with the
// dossier's ranges and warehouses, and the commands the rules do not cover.
#include "shell/app/CommandEnabling.h"

#include "core/Cp1252.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tx::shell::CommandState;
using tx::shell::CommandStateOf;
using tx::shell::EnablingState;

struct Case {
    std::string name;
    unsigned id;
    // Run on a fresh state just before the rule is asked, so a row sets just the flags that differ
    // from the defaults.
    std::function<void(EnablingState&)> set;
    // Each has three values: true, false, or empty when the rule leaves that aspect alone. Empty
    // is not the same as false: a hidden command has `shown` false, while an empty `shown` leaves
    // its visibility as it is.
    std::optional<bool> enabled, checked, shown;
};

void Dossier(EnablingState& s) {
    s.dossierOpen = true;
}
void DossierFromPanel(EnablingState& s) {
    s.dossierOpen = s.fromPanel = true;
}
// Rows named "without" something rely on the defaults of EnablingState: no dossier, no login, no
// window open. Changing a default changes what these rows test.
void Nothing(EnablingState&) {}

class CommandEnablingCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandEnablingCases, GivesTheRuleOfTheCommand) {
    const Case& c = GetParam();
    // Built anew for each row, so no flag carries over from one case to the next.
    EnablingState state;
    c.set(state);
    const std::optional<CommandState> answer = CommandStateOf(c.id, state);
    // ASSERT and not EXPECT, because the lines below read through the optional. An answer must
    // exist even when all its fields are empty, as for 6307 or for 6311 from the menu; no answer
    // at all means that the command lies outside the rules.
    ASSERT_TRUE(answer.has_value());
    // Optionals are compared whole: an empty one equals only another empty one. A rule that
    // answered false where the row has kAsIs would therefore fail.
    EXPECT_EQ(answer->enabled, c.enabled);
    EXPECT_EQ(answer->checked, c.checked);
    EXPECT_EQ(answer->shown, c.shown);
}

// An empty optional, for the columns where the rule gives no answer.
const std::optional<bool> kAsIs;

// After the setter, the columns are enabled, checked and shown. Rows with the same id mostly
// differ by one or two flags, so that a changed answer points to its cause. With noDossierChange
// set, 57600 is disabled while 6197 stays enabled. Without rich text, 19028 is both disabled and
// unchecked; with it, it is enabled and its check is left as is.
INSTANTIATE_TEST_SUITE_P(Rules, CommandEnablingCases,
                         ::testing::Values(Case{"customers_list_without_dossier", 5579, Nothing,
                                                false, kAsIs, kAsIs},
                                           Case{"customers_list_with_dossier", 5579, Dossier, true,
                                                kAsIs, kAsIs},
                                           Case{"last_listed_command_without_dossier", 57609,
                                                Nothing, false, kAsIs, kAsIs},
                                           Case{"open_without_dossier", 6525, Nothing, true, kAsIs,
                                                kAsIs},
                                           Case{"new_dossier_with_dossier_from_menu", 57600,
                                                Dossier, true, kAsIs, kAsIs},
                                           Case{"new_dossier_with_dossier_from_panel", 57600,
                                                DossierFromPanel, false, kAsIs, kAsIs},
                                           Case{"new_dossier_when_hosting_forbids", 57600,
                                                [](EnablingState& s) { s.noDossierChange = true; },
                                                false, kAsIs, kAsIs},
                                           Case{"backup_follows_its_own_hosting_flag", 6197,
                                                [](EnablingState& s) { s.noDossierChange = true; },
                                                true, kAsIs, kAsIs},
                                           Case{"close_all_without_a_window", 20033, Nothing, false,
                                                kAsIs, kAsIs},
                                           Case{"close_all_with_a_window", 20033,
                                                [](EnablingState& s) { s.windowsOpen = true; },
                                                true, kAsIs, kAsIs},
                                           Case{"stop_prints_with_none_running", 6199, Nothing,
                                                false, kAsIs, kAsIs},
                                           Case{"stop_prints_while_printing", 6199,
                                                [](EnablingState& s) { s.printsRunning = true; },
                                                true, kAsIs, kAsIs},
                                           Case{"change_password_without_named_user", 6284,
                                                [](EnablingState& s) { s.loginActive = true; },
                                                false, kAsIs, kAsIs},
                                           Case{"change_password_named_user", 6284,
                                                [](EnablingState& s) {
                                                    // An active login is not enough, as the row before
                                                    // shows; the user must be named too.
                                                    s.loginActive = s.userNamed = true;
                                                },
                                                true, kAsIs, kAsIs},
                                           Case{"change_password_from_panel_with_dossier", 6284,
                                                [](EnablingState& s) {
                                                    // Login and named user are both set, which enabled
                                                    // the command in the row before, so the refusal here
                                                    // comes from the panel together with the open
                                                    // dossier.
                                                    s.loginActive = s.userNamed = s.fromPanel =
                                                        s.dossierOpen = true;
                                                },
                                                false, kAsIs, kAsIs},
                                           Case{"change_user_without_login", 6285, Nothing, false,
                                                kAsIs, kAsIs},
                                           Case{"change_user_from_panel_with_dossier", 6285,
                                                [](EnablingState& s) {
                                                    // Login is on, so the refusal is not the one of the
                                                    // row before; it comes from the panel with a dossier
                                                    // open. No named user is set here.
                                                    s.loginActive = s.fromPanel = s.dossierOpen =
                                                        true;
                                                },
                                                false, kAsIs, kAsIs},
                                           Case{"administration_without_login_nor_dossier", 6287,
                                                Nothing, true, kAsIs, kAsIs},
                                           Case{"administration_without_login_with_dossier", 6287,
                                                Dossier, false, kAsIs, kAsIs},
                                           Case{"administration_from_panel_without_dossier", 6287,
                                                [](EnablingState& s) { s.fromPanel = true; }, true,
                                                kAsIs, kAsIs},
                                           Case{"user_list_from_panel_with_dossier", 6286,
                                                DossierFromPanel, false, kAsIs, kAsIs},
                                           Case{"web_page_from_menu_left_as_is", 6311, Dossier,
                                                kAsIs, kAsIs, kAsIs},
                                           Case{"web_page_from_panel_with_dossier", 6311,
                                                DossierFromPanel, false, kAsIs, kAsIs},
                                           Case{"shop_page_from_panel_without_dossier", 6317,
                                                [](EnablingState& s) { s.fromPanel = true; }, false,
                                                kAsIs, kAsIs},
                                           Case{"bold_without_rich_text", 19028, Dossier, false,
                                                false, kAsIs},
                                           Case{"bold_with_rich_text", 19028,
                                                [](EnablingState& s) { s.richText = true; }, true,
                                                kAsIs, kAsIs},
                                           Case{"font_without_rich_text", 19026, Dossier, false,
                                                kAsIs, kAsIs},
                                           Case{"shortcuts_hidden", 20281, Dossier, false,
                                                kAsIs, false},
                                           Case{"connections_need_named_user", 20152,
                                                [](EnablingState& s) {
                                                    // userNamed is left unset on purpose: dossier and
                                                    // login are both there, and the command must still
                                                    // be refused.
                                                    s.dossierOpen = s.loginActive = true;
                                                },
                                                false, kAsIs, kAsIs},
                                           Case{"generic_items_without_ranges", 20383, Dossier,
                                                false, kAsIs, kAsIs},
                                           Case{"generic_items_with_a_range", 20383,
                                                [](EnablingState& s) {
                                                    s.dossierOpen = true;
                                                    // One range is the smallest count that enables the
                                                    // command; the row before has the same dossier with
                                                    // none.
                                                    s.rangeCount = 1;
                                                },
                                                true, kAsIs, kAsIs},
                                           Case{"range_import_without_ranges", 20422, Dossier,
                                                false, kAsIs, kAsIs},
                                           Case{"range_export_without_ranges", 20433, Dossier,
                                                false, kAsIs, kAsIs},
                                           Case{"range_import_with_a_range", 20422,
                                                [](EnablingState& s) {
                                                    s.dossierOpen = true;
                                                    // Import follows the same threshold as the generic
                                                    // items: refused with 0 ranges, enabled from 1. Its
                                                    // visibility is left alone, unlike the commands of
                                                    // the second and third ranges below.
                                                    s.rangeCount = 1;
                                                },
                                                true, kAsIs, kAsIs},
                                           Case{"second_range_with_two", 20411,
                                                [](EnablingState& s) {
                                                    s.dossierOpen = true;
                                                    // The second range needs a count of at least 2, so
                                                    // this is its lower limit. The rule answers through
                                                    // `shown` alone and leaves `enabled` empty.
                                                    s.rangeCount = 2;
                                                },
                                                kAsIs, kAsIs, true},
                                           Case{"third_range_with_two", 20412,
                                                [](EnablingState& s) {
                                                    s.dossierOpen = true;
                                                    // The same count that shows the second range hides
                                                    // the third, since 3 is greater than 2.
                                                    s.rangeCount = 2;
                                                },
                                                kAsIs, kAsIs, false},
                                           Case{"collections_without_dossier", 20408, Nothing,
                                                kAsIs, kAsIs, false},
                                           Case{"warehouses_shown", 20520, Dossier, true, kAsIs,
                                                true},
                                           Case{"transfers_with_two_warehouses", 20528, Dossier,
                                                true, kAsIs, false},
                                           Case{"transfers_with_three_warehouses", 20528,
                                                [](EnablingState& s) {
                                                    // The flag changes the visibility and nothing else:
                                                    // the command is enabled in both rows, but shown
                                                    // only here. As the names of the two rows tell, two
                                                    // warehouses do not yet count as several.
                                                    s.dossierOpen = s.severalWarehouses = true;
                                                },
                                                true, kAsIs, true},
                                           Case{"warehouse_print_without_login_with_dossier", 20725,
                                                Dossier, false, kAsIs, false},
                                           Case{"demonstration_command_needs_demo_and_options",
                                                20549,
                                                [](EnablingState&
                                                       s) { s.dossierOpen = s.demoDossier = true; },
                                                false, kAsIs, false},
                                           Case{"demonstration_command_on_demo_with_options", 20549,
                                                [](EnablingState& s) {
                                                    // All three flags are needed. With the dossier open
                                                    // and demoDossier set but demoOptions unset, the row
                                                    // before expects the command both disabled and
                                                    // hidden.
                                                    s.dossierOpen = s.demoDossier = s.demoOptions =
                                                        true;
                                                },
                                                true, kAsIs, true},
                                           Case{"updates_when_client_cannot", 20611, Nothing, false,
                                                kAsIs, kAsIs},
                                           Case{"online_reports_off_hidden", 20812, Dossier, kAsIs,
                                                kAsIs, false},
                                           Case{"point_of_sale_left_as_is", 6307, Nothing, kAsIs,
                                                kAsIs, kAsIs}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The row's name becomes part of the test's name, so it must be
                             // unique in the suite and hold only letters, digits and underscores,
                             // as GoogleTest requires.
                             return info.param.name;
                         });

// Here the whole answer is empty, which differs from an answer whose fields are all empty. The
// dossier is open, so the lack of an answer cannot be put down to a closed one.
TEST(CommandEnabling, CommandsOutsideTheRulesAreLeftToTheirWindows) {
    EnablingState state;
    state.dossierOpen = true;
    for (unsigned id : {57650u, 59393u, 20082u, 57665u, 1u})
        EXPECT_FALSE(CommandStateOf(id, state).has_value()) << id;
}

// The items that take the dictionary's names: the renamed tables' names while a dossier is
// open, nothing to show otherwise.
struct TextCase {
    std::string name;
    unsigned id;
    int rangeCount;
    bool dossierOpen;
    // Written in UTF-8, as in this source; empty when the command must be given no text.
    std::optional<std::string> text;
    // Independent of the text: 20421 without ranges still gets its text but is hidden, while 20416
    // gets a text and no answer on visibility.
    std::optional<bool> shown;
};

class CommandTextCases : public ::testing::TestWithParam<TextCase> {};

// Every label is filled in for every row, even with the dossier closed. When a row expects no
// text, it is thus the rule that withholds it and not a label that happens to be empty.
TEST_P(CommandTextCases, TakeTheDictionarysNames) {
    const TextCase& c = GetParam();
    EnablingState state;
    state.dossierOpen = c.dossierOpen;
    state.rangeCount = c.rangeCount;
    // Chaine holds code page 1252, so the accented labels are converted from this source's UTF-8.
    // The plain ASCII ones are the same in both and are assigned directly.
    const auto text = [](const char* utf8) {
        return Chaine(tx::core::Utf8ToCp1252Lossy(utf8).c_str());
    };
    state.labels.collections = "Saisons";
    // The lower-case form goes inside a sentence, as in "par saison", while `collections` stands
    // as a title of its own.
    state.labels.collectionsDescription = "saison";
    state.labels.ranges[0] = "Tailles";
    state.labels.ranges[1] = "Couleurs";
    // Set even when the row has two ranges: rangeCount decides how many names are used. 20422
    // gives "Tailles, Couleurs..." for a count of 2 and adds "Matières" for a count of 3.
    state.labels.ranges[2] = text("Matières");
    state.labels.genericItems = text("Modèles");
    // Kept different from genericItems so that a mix-up shows: 20416 must take this name, followed
    // by "...", and 20423 the given one, "Modèles", with nothing added.
    state.labels.genericItemsNative = text("Articles génériques");
    // Already complete when it reaches the rule: 20421 gives it unchanged for a count of 2 and
    // also for a count of 0.
    state.labels.rangeCombinations = "Combinaisons de gammes: Tailles Couleurs";
    const std::optional<CommandState> answer = CommandStateOf(c.id, state);
    ASSERT_TRUE(answer.has_value());
    // Both sides must agree on whether there is a text before either is read; the assertion stops
    // the test before an empty optional is dereferenced.
    ASSERT_EQ(answer->text.has_value(), c.text.has_value());
    if (c.text) {
        EXPECT_EQ(tx::core::Cp1252ToUtf8(answer->text->c_str()), *c.text);
    }
    EXPECT_EQ(answer->shown, c.shown);
    // Depends on the command alone, not on the state, so it holds even for rows that expect no
    // text, such as 20408 without a dossier.
    EXPECT_TRUE(tx::shell::TakesDictionaryText(c.id));
}

// The suffix tells the entries apart: 20408 gives the bare name "Saisons", 20417 the same name
// followed by "...". A closed dossier, or a range beyond the count, gives no text and `shown`
// false.
INSTANTIATE_TEST_SUITE_P(
    Texts, CommandTextCases,
    ::testing::Values(
        TextCase{"collections_shown_with_their_name", 20408, 0, true, "Saisons", true},
        TextCase{"collections_hidden_without_dossier", 20408, 0, false, std::nullopt, false},
        TextCase{"first_range_with_two_ranges", 20410, 2, true, "Tailles", true},
        TextCase{"second_range_with_two_ranges", 20411, 2, true, "Couleurs", true},
        TextCase{"third_range_hidden_with_two_ranges", 20412, 2, true, std::nullopt, false},
        TextCase{"generic_items_by_their_native_name", 20416, 0, true, "Articles génériques...",
                 std::nullopt},
        TextCase{"collections_list", 20417, 0, true, "Saisons...", true},
        TextCase{"collections_print", 20419, 0, false, std::nullopt, false},
        TextCase{"synthesis_by_collection", 20418, 0, true,
                 "Synthèse des achats /ventes par saison", true},
        TextCase{"range_combinations", 20421, 2, true, "Combinaisons de gammes: Tailles Couleurs",
                 true},
        TextCase{"range_combinations_without_ranges", 20421, 0, true,
                 "Combinaisons de gammes: Tailles Couleurs", false},
        TextCase{"generic_items_by_their_given_name", 20423, 1, true, "Modèles", std::nullopt},
        TextCase{"range_import_with_two_ranges", 20422, 2, true, "Tailles, Couleurs...",
                 std::nullopt},
        TextCase{"range_import_with_three_ranges", 20422, 3, true, "Tailles, Couleurs, Matières...",
                 std::nullopt},
        TextCase{"range_export_with_two_ranges", 20433, 2, true, "Tailles, Couleurs...",
                 std::nullopt}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(CommandEnabling, OtherCommandsTakeNoText) {
    EnablingState state;
    state.dossierOpen = true;
    state.labels.collections = "Saisons";
    // These ids must be ones that the rules cover, because the answer is read below without a
    // check that it exists. 20383 is the generic items command tested above: the rules decide on
    // its availability but give it no text.
    for (const unsigned id : {5579u, 20420u, 20383u, 57601u}) {
        EXPECT_FALSE(tx::shell::TakesDictionaryText(id)) << id;
        EXPECT_FALSE(CommandStateOf(id, state)->text.has_value()) << id;
    }
}

} // namespace
