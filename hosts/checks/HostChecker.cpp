/*
 * Mirrors a control's groups, items and bars from the calls a script makes and turns a call that
 * does not fit them into warning lines. Call picks a checking method by member name; the method
 * reads its arguments, warns through Checked and may update m_record, so later calls are judged
 * against what earlier ones left. A pointer-made bar takes longer: CreatePlage arms m_creation,
 * InputSent marks the id as possibly made, and Event records the bar once its dates are told.
 * Items without a group wait for Painted or Finished, since their group may be added after them.
 */
#include "HostChecker.h"

#include <array>

#include "DateText.h"
#include "HourText.h"
#include "platform/ole/InterfaceDesc.h"

namespace duvo::checks {

// Lives for one Call only: where is a reference and member a view into the caller's data, so what
// must last is copied into the record.
struct HostChecker::Checked {
    const ScriptPosition& where;
    std::string_view member;
    CallArguments args;
    Warnings out;

    void Warn(const std::string& message) { out.push_back(WarningLine(where, member, message)); }
};

namespace {

std::string Place(const ScriptPosition& where) { return where.file + ':' + std::to_string(where.line); }

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    return out + '"';
}

// The control's "keep this one" value of a ModifPlage text.
constexpr std::string_view kKeep = "-1";

}  // namespace

HostChecker::Warnings HostChecker::Call(const ScriptPosition& where, std::string_view member,
                                        std::span<const VARIANT> args) {
    // The members checked, with the number of arguments the control takes
    // (AddItem: four or seven; a property put: its value). A call with
    // another number fails at the control and is not looked at here.
    struct Rule {
        std::string_view name;
        std::size_t count;
        std::size_t orCount;
        void (HostChecker::*check)(Checked&);
    };
    // A member with a single argument count has it in both columns, so one test with "or" serves
    // all rows.
    static constexpr std::array<Rule, 9> kRules = {{
        {"AddGroupe", 6, 6, &HostChecker::AddGroupe},
        {"AddItem", 4, 7, &HostChecker::AddItem},
        {"AddPlage", 9, 9, &HostChecker::AddPlage},
        {"AddJour", 4, 4, &HostChecker::AddJour},
        {"ModifPlage", 7, 7, &HostChecker::ModifPlage},
        {"DeletePlage", 1, 1, &HostChecker::DeletePlage},
        {"CreatePlage", 6, 6, &HostChecker::CreatePlage},
        {"iniPremierJour", 1, 1, &HostChecker::PremierJour},
        {"iniAfficheGroupe", 1, 1, &HostChecker::AfficheGroupe},
    }};
    Checked call{where, member, CallArguments(args), {}};
    // The three clearing members have no rule below: they read no argument, so they act whatever
    // the argument count.
    if (ole::NamesEqual(member, "VideGroupe")) {
        m_record.ClearGroups();
    } else if (ole::NamesEqual(member, "VideItem")) {
        m_record.ClearItems();
    } else if (ole::NamesEqual(member, "VidePlage")) {
        m_record.ClearBars();
    }
    for (const Rule& rule : kRules) {
        if (!ole::NamesEqual(member, rule.name)) continue;
        if (args.size() == rule.count || args.size() == rule.orCount) (this->*rule.check)(call);
        // Names are unique in the table, so the search ends at the first match even when the
        // argument count kept the check from running.
        break;
    }
    // Has to come before the move below, which may leave call.out empty and the warning uncounted
    // for ExitStatus.
    Given(call.out);
    return std::move(call.out);
}

HostChecker::Warnings HostChecker::Call(const ScriptPosition& where, std::string_view member,
                                        std::span<const ole::ComVariant> args) {
    // VARIANT is a plain struct, so this vector frees nothing its elements point to; args must
    // stay alive until the inner Call returns.
    std::vector<VARIANT> view;
    view.reserve(args.size());
    for (const ole::ComVariant& arg : args) view.push_back(arg.get());
    return Call(where, member, view);
}

void HostChecker::Event(std::string_view name, std::span<const VARIANT> args) {
    // MovePlage(IdPlage, IdItem, DateDebut, DateFin) and Save(IdPlage, IdItem,
    // LibPlage, LibInfoBulle, DateDebut, DateFin, ...) tell a bar's dates as
    // they now are; for a bar made by a press after CreatePlage they are the
    // first the host hears of it.
    std::size_t debutAt = 0;
    if (ole::NamesEqual(name, "MovePlage") && args.size() >= 4) {
        debutAt = 2;
    } else if (ole::NamesEqual(name, "Save") && args.size() >= 6) {
        debutAt = 4;
    } else {
        return;
    }
    const CallArguments event(args);
    const auto id = event.Long(0);
    const auto debut = event.Text(debutAt);
    const auto fin = event.Text(debutAt + 1);
    // An event with an unreadable id or date is dropped whole, so a bar never ends up with one new
    // date and one old.
    if (!id || !debut || !fin) return;
    if (const ScriptPosition* armed = m_record.MaybeMade(*id)) {
        // armed points into the map entry that ForgetMaybeMade erases, so the position has to be
        // copied into the bar first.
        m_record.AddBar(*id, {*armed, *debut, *fin});
        m_record.ForgetMaybeMade(*id);
        // The press has used up this creation. One armed since for another id stays armed.
        if (m_creation && m_creation->id == *id) m_creation.reset();
        return;
    }
    // For an id passed more than once only the first bar takes the new dates; an id not in the
    // record is ignored.
    if (IdRecord::Bar* bar = m_record.FirstBar(*id)) {
        bar->debut = *debut;
        bar->fin = *fin;
    }
}

HostChecker::Warnings HostChecker::InputSent(const ScriptPosition& where, std::string_view action) {
    // The press that input may hold acts on an armed creation: from now on
    // the control may have the bar, whether or not it tells.
    if (m_creation) m_record.SetMaybeMade(m_creation->id, m_creation->where);
    Warnings out;
    // The insertion succeeds once per file and line, so input sent from a loop warns a single
    // time. The set outlives ControlReplaced, so the same line stays quiet for a new control too.
    if (!m_painted && m_inputWarned.emplace(where.file, where.line).second) {
        out.push_back(WarningLine(where, action,
                                  "the control has not painted yet: input sent before its first paint hits "
                                  "nothing"));
    }
    Given(out);
    return out;
}

HostChecker::Warnings HostChecker::Painted() {
    m_painted = true;
    return ItemsOfNoGroup();
}

HostChecker::Warnings HostChecker::Finished() { return ItemsOfNoGroup(); }

// Forgets what belonged to the old control, an armed creation included. m_warned stays, so a
// warning about the old control still counts in ExitStatus.
void HostChecker::ControlReplaced() {
    m_record = IdRecord{};
    m_creation.reset();
    m_painted = false;
    m_groupsShown = true;
}

int HostChecker::ExitStatus(int status) const {
    if (status == 0 && m_warned && m_strictness == Strictness::Strict) return 1;
    return status;
}

void HostChecker::AddGroupe(Checked& call) {
    const auto id = call.args.Long(0);
    if (!id) return;
    if (const ScriptPosition* first = m_record.Group(*id)) {
        call.Warn("group " + std::to_string(*id) + " is already there (added at " + Place(*first) +
                  "): its items show under each group of that id");
        return;
    }
    m_record.AddGroup(*id, call.where);
}

void HostChecker::AddItem(Checked& call) {
    const auto id = call.args.Long(0);
    // Called with four arguments, the item is of group 0.
    const auto group = call.args.size() == 7 ? call.args.Long(6) : std::optional<LONG>(0);
    if (!id || !group) return;
    // Only the warning depends on the id being new. The item is recorded either way, so a second
    // one with the same id gets its own group check, while ItemAt goes on giving the first
    // position.
    if (const ScriptPosition* first = m_record.ItemAt(*id)) {
        call.Warn("item " + std::to_string(*id) + " is already there (added at " + Place(*first) +
                  "): the bars added from now on for item " + std::to_string(*id) + " go to this one");
    }
    m_record.AddItem({*id, *group, call.where, std::string(call.member)});
}

void HostChecker::AddPlage(Checked& call) {
    const auto id = call.args.Long(1);
    const auto item = call.args.Long(6);
    const auto debut = call.args.Text(7);
    const auto fin = call.args.Text(8);
    if (!id || !item || !debut || !fin) return;
    // An empty date makes a bar of single days, drawn from its day entries.
    bool dates = true;
    for (const auto& [name, text] : {std::pair{"DateDebut", *debut}, std::pair{"DateFin", *fin}}) {
        if (text.empty()) continue;
        if (auto problem = DateProblem(name, text)) {
            call.Warn(*problem);
            dates = false;
        }
    }
    // CheckOrder compares characters, which means something only for two real dates; an empty or
    // misread one would give a false order warning.
    if (dates && !debut->empty() && !fin->empty()) CheckOrder(call, *debut, *fin);
    if (!m_record.ItemAt(*item)) {
        call.Warn("no item " + std::to_string(*item) +
                  " is there: the bar is on no item's row, and an item added later does not take it");
    }
    // Must run before AddBar below, or each bar would find itself and be reported as a duplicate.
    if (BarThere(*id)) {
        call.Warn("bar " + std::to_string(*id) + " is already there " + WhereBar(*id) +
                  ": AddJour, ModifPlage and DeletePlage reach only the first");
    }
    m_record.AddBar(*id, {call.where, *debut, *fin});
}

void HostChecker::AddJour(Checked& call) {
    const auto id = call.args.Long(0);
    const auto date = call.args.Text(1);
    const auto debut = call.args.Text(2);
    const auto fin = call.args.Text(3);
    if (!id || !date || !debut || !fin) return;
    // Holds between CreatePlage and the first input after it. Once InputSent has run, BarThere is
    // true for the id and neither warning is given, since the press may have made the bar.
    if (m_creation && m_creation->id == *id && !BarThere(*id)) {
        call.Warn("bar " + std::to_string(*id) +
                  " is not made yet: CreatePlage makes it at the next press in the grid, and the day entry "
                  "is stored nowhere");
    } else if (!BarThere(*id)) {
        call.Warn("no bar " + std::to_string(*id) + " is there: the day entry is stored nowhere");
    }
    if (auto problem = DateProblem("DatePlage", *date)) call.Warn(*problem);
    // Two empty times cover the whole day.
    if (debut->empty() && fin->empty()) return;
    bool hours = true;
    for (const auto& [name, text, end] :
         {std::tuple{"HeureDebut", *debut, HourEnd::Start}, std::tuple{"HeureFin", *fin, HourEnd::End}}) {
        if (text.empty()) {
            call.Warn(std::string(name) +
                      " is empty and the other time is not: the control reads it as 00:00");
            hours = false;
        } else if (auto problem = HourProblem(name, text, end)) {
            call.Warn(*problem);
            hours = false;
        }
    }
    // Equal times pass. An end of 24:00 reads as 1440 minutes, so 08:00 to 24:00 compares 480 with
    // 1440 and is in order.
    if (hours && MinutesRead(*fin) < MinutesRead(*debut)) {
        call.Warn("HeureFin " + Quoted(*fin) + " is before HeureDebut " + Quoted(*debut));
    }
}

void HostChecker::ModifPlage(Checked& call) {
    const auto id = call.args.Long(0);
    const auto debut = call.args.Text(5);
    const auto fin = call.args.Text(6);
    if (!id || !debut || !fin) return;
    if (!BarThere(*id)) call.Warn("no bar " + std::to_string(*id) + " is there: nothing changes");
    bool dates = true;
    for (const auto& [name, text] : {std::pair{"DateDebut", *debut}, std::pair{"DateFin", *fin}}) {
        if (text.empty() || text == kKeep) continue;
        if (auto problem = DateProblem(name, text)) {
            call.Warn(*problem);
            dates = false;
        }
    }
    IdRecord::Bar* bar = m_record.FirstBar(*id);
    // BarThere also accepts a bar that was only possibly made; that one has no recorded dates to
    // compare or change, so the check ends here.
    if (!bar) return;
    // "-1" keeps the bar's date.
    const std::string newDebut = *debut == kKeep ? bar->debut : *debut;
    const std::string newFin = *fin == kKeep ? bar->fin : *fin;
    // A kept date may itself be empty or malformed from an earlier call, hence IsDate on the
    // merged pair. With a bar of 20260421 to 20260425, passing "20260501" and "-1" compares
    // 20260425 with 20260501 and warns.
    if (dates && IsDate(newDebut) && IsDate(newFin)) CheckOrder(call, newDebut, newFin);
    bar->debut = newDebut;
    bar->fin = newFin;
}

void HostChecker::DeletePlage(Checked& call) {
    const auto id = call.args.Long(0);
    if (!id) return;
    if (!m_painted) {
        call.Warn(
            "the control has not painted yet: DeletePlage deletes only bars the last paint drew, so "
            "nothing is deleted");
        // The record keeps the bar, because the control still has it.
        return;
    }
    if (!BarThere(*id)) {
        std::string message = "no bar " + std::to_string(*id) + " is there: nothing is deleted";
        // With bar 65541 recorded and no bar 5, DeletePlage(5) gets this hint: 65541 is 65536 + 5,
        // so its low 16 bits are 5.
        if (const auto full = m_record.BarOfLowBits(*id)) {
            message += " (the DeletePlage event gives the low 16 bits of a bar's id: bar " +
                       std::to_string(*full) + " gives " + std::to_string(*id) + ")";
        }
        call.Warn(message);
        return;
    }
    // A recorded bar goes before a possibly made one of the same id, so a second DeletePlage is
    // needed to forget the latter.
    if (m_record.FirstBar(*id)) {
        m_record.RemoveFirstBar(*id);
    } else {
        m_record.ForgetMaybeMade(*id);
    }
}

void HostChecker::CreatePlage(Checked& call) {
    const auto id = call.args.Long(0);
    if (!id) return;
    if (BarThere(*id)) {
        call.Warn("bar " + std::to_string(*id) + " is already there " + WhereBar(*id) +
                  ": the bar the next press makes shares its id");
    }
    // Replaces a creation armed earlier. If input was sent in between, the earlier id is still
    // held as possibly made.
    m_creation = Creation{*id, call.where};
}

void HostChecker::PremierJour(Checked& call) {
    const auto text = call.args.Text(0);
    if (!text) return;
    // The member is the property itself: its name leads the warning already.
    if (auto problem = DateProblem("", *text)) call.Warn(*problem);
}

void HostChecker::AfficheGroupe(Checked& call) {
    // A value that does not read as a Bool leaves the setting as it was.
    if (const auto shown = call.args.Bool(0)) m_groupsShown = *shown;
}

// Possibly made bars count as there, so a doubtful case draws no "no bar" warning.
bool HostChecker::BarThere(LONG id) const { return m_record.HasBar(id) || m_record.MaybeMade(id); }

std::string HostChecker::WhereBar(LONG id) {
    if (const IdRecord::Bar* first = m_record.FirstBar(id)) return "(added at " + Place(first->where) + ")";
    if (const ScriptPosition* armed = m_record.MaybeMade(id)) {
        return "(made by a press after CreatePlage at " + Place(*armed) + ")";
    }
    return {};
}

// Only the first eight characters count, so "20260421000000" and "20260421" are the same day.
// Equal days pass. Callers make sure that both texts are real dates.
void HostChecker::CheckOrder(Checked& call, std::string_view debut, std::string_view fin) {
    // Real days of eight digits compare as their texts do.
    if (fin.substr(0, 8) < debut.substr(0, 8)) {
        call.Warn("DateFin " + Quoted(fin) + " is before DateDebut " + Quoted(debut));
    }
}

HostChecker::Warnings HostChecker::ItemsOfNoGroup() {
    Warnings out;
    // Leaves told unset, so the items can still be reported if groups are shown again later.
    if (!m_groupsShown) return out;
    for (IdRecord::Item& item : m_record.Items()) {
        if (item.told || m_record.Group(item.group)) continue;
        item.told = true;
        const std::string id = std::to_string(item.id);
        out.push_back(WarningLine(
            item.where, item.member,
            (item.group == 0
                 ? "item " + id + " has no group (group 0)"
                 : "item " + id + " is in group " + std::to_string(item.group) + ", which is not there") +
                ": it does not appear while groups are shown (iniAfficheGroupe)"));
    }
    Given(out);
    return out;
}

void HostChecker::Given(const Warnings& warnings) {
    if (!warnings.empty()) m_warned = true;
}

}  // namespace duvo::checks
