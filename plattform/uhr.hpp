#pragma once
// The one clock of a program. Tests set it; the programs read the system's.

namespace vq {

struct Zeitpunkt {
    int jahr = 1995, monat = 1, tag = 1;
    int stunde = 0, minute = 0, sekunde = 0;
    int wochentag = 0;  // 0 Sunday .. 6 Saturday
};

class Uhr {
public:
    virtual ~Uhr() = default;
    virtual Zeitpunkt Jetzt() const = 0;
    // Milliseconds until the shown time changes (1..1000).
    virtual int MillisekundenBisSekunde() const = 0;
};

// Local time of the system.
class Systemuhr : public Uhr {
public:
    Zeitpunkt Jetzt() const override;
    int MillisekundenBisSekunde() const override;
};

// A clock that stands still until a test moves it.
class Testuhr : public Uhr {
public:
    explicit Testuhr(Zeitpunkt z = {}) : zeit(z) {}
    Zeitpunkt Jetzt() const override { return zeit; }
    int MillisekundenBisSekunde() const override { return 1000; }
    void Weiter(int sekunden);  // moves the clock on, carrying into minutes, hours and days
    Zeitpunkt zeit;
};

}  // namespace vq
