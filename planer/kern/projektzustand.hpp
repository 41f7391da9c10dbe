#pragma once
// Whether a project is open, and how far: the one record of it, changed
// only through its transitions. The core's load, save and release routines
// make them; the project selection marks a read project ready once its
// calendar is settled.

namespace vq {

enum class Projektstand {
    Keins,    // no project open: after start-up, a save that closes it, a release
    Gelesen,  // the project's files are in memory; its calendar is not settled yet
    Bereit    // open, and its calendar loaded or given up on: commands may work on it
};

class Projektzustand {
public:
    // The project's files have been read into memory.
    void Gelesen() { stand_ = Projektstand::Gelesen; }
    // The read project is ready for the commands. Pre: Geladen().
    void Bereitgestellt() {
        if (stand_ == Projektstand::Gelesen) stand_ = Projektstand::Bereit;
    }
    // The project was saved and closed, or released: none is open.
    void Geschlossen() { stand_ = Projektstand::Keins; }

    Projektstand Stand() const { return stand_; }
    // A project is in memory (read or ready).
    bool Geladen() const { return stand_ != Projektstand::Keins; }
    // A project is open and ready.
    bool Bereit() const { return stand_ == Projektstand::Bereit; }

private:
    Projektstand stand_ = Projektstand::Keins;
};

}  // namespace vq
