// What a container checks in the calls a script makes before it passes them
// to the control, which stores whatever it is given: a host's mistake
// otherwise shows only as a chart that is quietly wrong. Each entry returns
// the warnings it found, one line each in the form
//   atelier.lua:12: AddPlage: DateDebut "2026-04-21" is not a date YYYYMMDD: the control reads 20251204 (4
//   December 2025)
// for the container to print on standard error; nothing it is given is
// changed, and what is passed stays the container's business.
//
// Warned: a date that is not eight digits of a real day, an end before its
// start, a time that is not HH:MM within the day, a bar or day entry for an
// item or bar that is not there, an id passed twice, an item of no group
// while groups are shown (it does not appear), input sent before the
// control's first paint (it hits nothing), DeletePlage before it (it deletes
// only drawn bars).
//
// The container tells it, in the order they happen:
//   Call        each automation call of the control it passed on and the
//               control took (methods and property puts: one the control
//               refuses stores nothing), with the member's name as the
//               script spelt it, the arguments in the script's order and
//               the script's position;
//   Event       each event the control fires, with its name and arguments
//               (a bar made with the pointer after CreatePlage is known
//               only by the MovePlage or Save that reports it);
//   InputSent   each action of input as it reaches the control;
//   Painted     each paint of the control;
//   Finished    the end of the script;
//   ControlReplaced  a new control in place of the old one (form:load).
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CallArguments.h"
#include "IdRecord.h"
#include "ScriptPosition.h"
#include "platform/ole/ComVariant.h"

namespace duvo::checks {

// Whether a warning fails the run (the container's --strict).
enum class Strictness { Warn, Strict };

class HostChecker {
public:
    using Warnings = std::vector<std::string>;

    explicit HostChecker(Strictness strictness = Strictness::Warn) : m_strictness(strictness) {}

    Warnings Call(const ScriptPosition& where, std::string_view member, std::span<const VARIANT> args);
    Warnings Call(const ScriptPosition& where, std::string_view member,
                  std::span<const ole::ComVariant> args);
    void Event(std::string_view name, std::span<const VARIANT> args);
    Warnings InputSent(const ScriptPosition& where, std::string_view action);
    Warnings Painted();
    Warnings Finished();
    void ControlReplaced();

    // Whether any entry has returned a warning.
    bool WarningGiven() const { return m_warned; }
    // The run's exit status once the script's own is known: a run that would
    // succeed fails with 1 when strict and a warning was given.
    int ExitStatus(int status) const;

private:
    // One call being checked: where, the member as spelt, its arguments and
    // the warnings found so far.
    struct Checked;

    void AddGroupe(Checked& call);
    void AddItem(Checked& call);
    void AddPlage(Checked& call);
    void AddJour(Checked& call);
    void ModifPlage(Checked& call);
    void DeletePlage(Checked& call);
    void CreatePlage(Checked& call);
    void PremierJour(Checked& call);
    void AfficheGroupe(Checked& call);

    // Whether the control has a bar of that id, or may have made one.
    bool BarThere(LONG id) const;
    // "(added at file:line)" for a bar that is there.
    std::string WhereBar(LONG id);
    // Warns on the end of a pair of dates before its start.
    void CheckOrder(Checked& call, std::string_view debut, std::string_view fin);
    // Warns on the items that do not appear because their group is not
    // there, once each.
    Warnings ItemsOfNoGroup();
    void Given(const Warnings& warnings);

    // A CreatePlage that the next press in the grid may act on.
    struct Creation {
        LONG id = 0;
        ScriptPosition where;
    };

    Strictness m_strictness;
    bool m_warned = false;
    IdRecord m_record;
    std::optional<Creation> m_creation;
    bool m_painted = false;
    bool m_groupsShown = true;  // the control's default
    std::set<std::pair<std::string, int>> m_inputWarned;
};

}  // namespace duvo::checks
