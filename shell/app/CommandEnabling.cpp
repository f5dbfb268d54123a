// The rules of the application's commands, in the order of their identifiers.
#include "shell/app/CommandEnabling.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <iterator>

namespace tx::shell {

namespace {

// The commands that are available exactly while a dossier is open, in increasing order.
// clang-format off
constexpr unsigned kDossierCommands[] = {
    2330, 2331, 2332, 2337, 2354, 2753, 4170, 5541, 5579, 5585, 5586, 5587, 5588, 5589, 5590, 5591, 5592,
    5593, 5595, 5596, 5597, 5601, 5628, 5629, 5738, 5739, 5740, 5748, 5755,
    5757, 6159, 6160, 6166, 6167, 6175, 6181, 6189, 6191, 6205, 6206, 6212,
    6213, 6214, 6215, 6216, 6217, 6218, 6219, 6225, 6227, 6228, 6233, 6234,
    6236, 6238, 6239, 6240, 6244, 6245, 6251, 6253, 6262, 6263, 6264, 6265,
    6267, 6269, 6272, 6276, 6277, 6278, 6279, 6280, 6289, 6290, 6299, 6300,
    6308, 6316, 6320, 6321, 6326, 6428, 6437, 20010, 20018, 20019, 20020, 20021,
    20028, 20029, 20034, 20035, 20036, 20037, 20038, 20041, 20042, 20044, 20045, 20046,
    20047, 20048, 20049, 20052, 20053, 20054, 20055, 20056, 20057, 20058, 20059, 20060,
    20061, 20062, 20063, 20064, 20065, 20066, 20067, 20068, 20069, 20070, 20073, 20074,
    20075, 20076, 20077, 20078, 20081, 20083, 20084, 20085, 20087, 20088, 20094, 20098, 20099,
    20100, 20101, 20102, 20103, 20104, 20105, 20106, 20110, 20112, 20115, 20116, 20117,
    20130, 20131, 20132, 20133, 20134, 20135, 20136, 20138, 20139, 20145, 20146, 20154,
    20157, 20182, 20183, 20186, 20191, 20192, 20208, 20209, 20212, 20214, 20215, 20216,
    20217, 20221, 20224, 20252, 20256, 20266, 20282, 20290, 20301, 20384, 20392, 20393, 20394,
    20400, 20401, 20415, 20462, 20463, 20468, 20485, 20494, 20495, 20496, 20502, 20503,
    20506, 20530, 20550, 20551, 20576, 20577, 20579, 20586, 20587, 20588, 20602, 20745, 20783,
    20784, 20785, 20786, 20787, 20788, 20789, 20790, 20791, 20792, 20793, 20794, 20795,
    20796, 20802, 20803, 20805, 20807, 20816, 20820, 57609,
};
// clang-format on
static_assert(std::is_sorted(std::begin(kDossierCommands), std::end(kDossierCommands)));

// Only the availability is decided; check mark, visibility and text are left empty and so stay as
// they are on the item.
CommandState Enabled(bool on) {
    return {on, std::nullopt, std::nullopt, std::nullopt};
}
CommandState EnabledAndShown(bool on) {
    return {on, std::nullopt, on, std::nullopt};
}
// Availability stays empty here: a command answered this way is shown or hidden, but this rule
// neither enables nor greys it.
CommandState Shown(bool on) {
    return {std::nullopt, std::nullopt, on, std::nullopt};
}
// The item also takes a text, but only while a dossier gives the dictionary's names.
CommandState Titled(CommandState state, bool dossierOpen, const Chaine& text) {
    // With a false flag the text stays empty and the item keeps the one it has, rather than taking
    // a label that is only read while a dossier is open.
    if (dossierOpen)
        state.text = text;
    return state;
}
Chaine Ellipsis(const Chaine& text) {
    return text + Chaine("...");
}
// The labels of the range levels in use joined by ", ", then "...": the range import's text.
Chaine RangeLevelsTitle(const ItemLabels& labels, int levels) {
    // Two levels labelled "Size" and "Colour" give "Size, Colour...". The bound of 3 keeps the
    // index inside `labels.ranges` whatever the count, and a count of 0 gives just "...".
    Chaine title;
    for (int level = 0; level < 3 && level < levels; ++level)
        title += (level == 0 ? Chaine() : Chaine(", ")) + labels.ranges[level];
    return Ellipsis(title);
}
Chaine SynthesisTitle(const Chaine& description) {
    Chaine title;
    title.FormatRes(tx::res::ids::kSyntheseAchatsVentes, description.c_str());
    return title;
}
// Unchanged: the item keeps its state (it is handled, so it stays enabled).
CommandState Unchanged() {
    // An answer with four empty parts is not the same as nullopt, which says that no rule covers
    // the command.
    return {};
}

} // namespace

// Pure function of the identifier and the state. The explicit cases come first and the table of
// dossier commands is consulted only in the default branch, so a case added here takes precedence
// over an entry in the table.
std::optional<CommandState> CommandStateOf(unsigned id, const EnablingState& s) {
    // Several commands are greyed in the navigation panel once a dossier is open, yet stay
    // available from the menu; this flag is true for that one combination.
    const bool panelWithDossier = s.fromPanel && s.dossierOpen;
    const ItemLabels& l = s.labels;
    switch (id) {
    case 3817:
        return Enabled(!s.noUsageLog && s.canSendLog);
    case 6197:
        return Enabled(!panelWithDossier && !s.noBackup);
    case 6198:
    case 6525:
    case 57600:
    case 57601:
        return Enabled(!panelWithDossier && !s.noDossierChange);
    case 6199:
        return Enabled(s.printsRunning);
    case 6284:
        return Enabled((!s.fromPanel || !s.dossierOpen) && s.loginActive && s.userNamed);
    case 6285:
        return Enabled(!panelWithDossier && s.loginActive);
    case 6286:
        // The panel looks only at the dossier and ignores the login; a menu or toolbar looks only
        // at the login.
        return Enabled(s.fromPanel ? !s.dossierOpen : s.loginActive);
    case 6287:
        // The conditional binds loosest, so outside the panel the test is `loginActive ||
        // !dossierOpen`. From the menu with no login and no dossier, 6287 is therefore enabled
        // while 6286 is greyed.
        return Enabled(s.fromPanel ? !s.dossierOpen : s.loginActive || !s.dossierOpen);
    case 6307:
        return Unchanged();
    case 6311:
    case 6312:
    case 20205:
    case 20207:
        // Only the panel link is ruled on; the same command in a menu keeps its state.
        return s.fromPanel ? Enabled(!s.dossierOpen) : Unchanged();
    case 6314:
    case 6315:
        // Greyed in one case only: a panel link with no dossier open.
        return Enabled(!s.fromPanel || s.dossierOpen);
    case 6317:
    case 6318:
        return s.fromPanel ? Enabled(s.dossierOpen) : Unchanged();
    case 19026:
    case 19027:
    case 19035:
        return Enabled(s.richText);
    case 19028:
    case 19029:
    case 19031:
    case 19032:
    case 19033:
    case 19034:
        if (s.richText)
            return Enabled(true);
        // The check mark is cleared together with the availability, so that no formatting state
        // stays displayed without an editor. With an editor, the mark is left alone.
        return CommandState{false, false, std::nullopt, std::nullopt};
    case 20033:
        return Enabled(true);
    // Without its window the dashboard the dossier's opening asks for is greyed, and the
    // opening's request does nothing.
    case 20213:
        return Enabled(s.dossierOpen && s.dashboard);
    // These three start nothing the program has.
    case 6196:
    case 20155:
    case 20583:
        return Enabled(false);
    case 20071:
    case 20072:
    case 29650:
        return Enabled(s.dossierOpen);
    case 20152:
    case 20153:
        return Enabled(s.dossierOpen && s.loginActive && s.userNamed);
    case 20281:
        // Disabled and hidden whatever the state.
        return EnabledAndShown(false);
    // The devices' exchanges work on the open dossier.
    case 20379:
    case 20380:
        return Enabled(s.dossierOpen);
    case 20383:
    case 20432:
        return Enabled(s.dossierOpen && s.rangeCount != 0);
    case 20422:
    case 20433:
        // The text follows the dossier alone, not the range count: a dossier without ranges leaves
        // the item greyed but still sets its text to "...".
        return Titled(Enabled(s.dossierOpen && s.rangeCount != 0), s.dossierOpen,
                      RangeLevelsTitle(l, s.rangeCount));
    case 20423:
        return Titled(Enabled(s.dossierOpen && s.rangeCount != 0), s.dossierOpen, l.genericItems);
    case 20408:
        return Titled(Shown(s.dossierOpen), s.dossierOpen, l.collections);
    case 20410:
    case 20411:
    case 20412: {
        // The case labels limit the index to 0, 1 or 2. With a range count of 2, 20411 gives index
        // 1 and is shown, while 20412 gives index 2, fails `2 > 2` and is hidden.
        const int range = int(id - 20410);
        const bool inUse = s.dossierOpen && s.rangeCount > range;
        // `inUse` takes the place of the dossier flag, so a range that the dossier does not use
        // gets no text either.
        return Titled(Shown(inUse), inUse, l.ranges[range]);
    }
    case 20416:
        return Titled(Enabled(s.dossierOpen), s.dossierOpen, Ellipsis(l.genericItemsNative));
    case 20417:
    case 20419:
        return Titled(EnabledAndShown(s.dossierOpen), s.dossierOpen, Ellipsis(l.collections));
    case 20418:
        return Titled(EnabledAndShown(s.dossierOpen), s.dossierOpen,
                      SynthesisTitle(l.collectionsDescription));
    case 20420:
        return EnabledAndShown(s.dossierOpen);
    case 20421:
        return Titled(Shown(s.dossierOpen && s.rangeCount != 0), s.dossierOpen,
                      l.rangeCombinations);
    case 20520:
        // Visible even without a dossier, when it is merely greyed.
        return CommandState{s.dossierOpen, std::nullopt, true, std::nullopt};
    case 20521:
    case 20528:
        // The two conditions are independent: with a dossier open and a short warehouse list, the
        // command is enabled but its item is hidden.
        return CommandState{s.dossierOpen, std::nullopt, s.severalWarehouses, std::nullopt};
    case 20549:
        return EnabledAndShown(s.dossierOpen && s.demoDossier && s.demoOptions);
    case 20611:
    case 20612:
        return Enabled(!s.noUpdates && s.canUpdate);
    case 20709:
    case 20747:
    case 20748:
        return EnabledAndShown(false);
    case 20725:
        return CommandState{s.loginActive || !s.dossierOpen, std::nullopt, s.severalWarehouses,
                            std::nullopt};
    case 20811:
    case 20812:
        return Shown(s.onlineReports);
    default:
        // The binary search depends on the increasing order that the static_assert enforces, so a
        // new identifier has to be inserted at its sorted place.
        if (std::binary_search(std::begin(kDossierCommands), std::end(kDossierCommands), id))
            return Enabled(s.dossierOpen);
        // Nullopt leaves the decision to the caller; it does not mean disabled.
        return std::nullopt;
    }
}

// These are exactly the identifiers whose case in CommandStateOf goes through Titled. The two
// lists have to change together: the labels are read only for the identifiers named here, so a
// titled command left out would be given an empty label.
bool TakesDictionaryText(unsigned id) {
    switch (id) {
    case 20408:
    case 20410:
    case 20411:
    case 20412:
    case 20416:
    case 20417:
    case 20418:
    case 20419:
    case 20421:
    case 20422:
    case 20423:
    case 20433:
        return true;
    default:
        return false;
    }
}

} // namespace tx::shell
