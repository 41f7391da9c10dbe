#pragma once
// The merge of two network plans (menu "#Zusammenfassung", " Zusammenfassen
// von 2 Netzplänen"): the dialog on the merge of the core
// (kern/zusammenfassung.hpp).

namespace vq {

struct Planer;

// Asks the source ("Übernahme von Projekt-Nr."), the target ("in
// Projekt-Nr.") and the offset ("Neue Numerierung ab Nr.") and merges.
// A project number must be "A"-"Z", "0"-"9"; the target must be another
// project that exists. Esc in the source field ends, in the target field
// goes back to the source, in the offset back to the target; F10 keeps the
// field. A missing source activity or link file sends back to the source,
// a target without master data back to the target. An offset under which
// a number would be taken twice, pass 9999 or fall below 1, or under which
// the target would hold more than 70 date constraints, is refused in the
// status line (with the smallest free offset in hundreds, which the field
// then holds) and asked again. Nothing is written before the merge itself;
// its end is reported in a notice. The open project has been saved and
// closed by the caller.
void NetzplaeneZusammenfassen(Planer& pl);

}  // namespace vq
