#pragma once
// The salinity of an H2O-NaCl-KCl inclusion worked out step by step from
// the published fits, for tests to compare with: the cotectic liquid at Tc,
// the solid left there, and the final liquid at Tf for the last solid.

#include "equations/globals.h"

#include <cstdint>

namespace nacl_kcl_reference {

constexpr double H = 61.86961010499102;  // NaCl mass % of hydrohalite

// The final step that decides.
enum class Step { Ice, Hydrohalite, Sylvite, HaliteAfterPeritectic, HaliteSolidSolution, SylviteSolidSolution };

struct Worked {
    double Wc, xc;  // cotectic liquid: salt mass %, NaCl ratio
    double xs, Ws;  // solid left at Tc
    double xf, Wf;  // final liquid
};

inline Worked work(std::int64_t cotectic, double Tc, double Tf, Step step) {
    using namespace Globals;
    Worked w{};
    w.Wc = MassCotectic_Zuvovo89(cotectic, Tc);
    w.xc = MassRatioCotectic_Zuvovo89(cotectic, w.Wc);
    auto salt = [&](std::int64_t phase, double x, double W) {
        w.xs = x;
        w.Ws = W;
        w.xf = FinalRatio_Zuvovo89(phase, Tf, w.xc, w.Wc, w.xs, w.Ws);
        w.Wf = Mass_Didodiv88(phase, Tf, w.xf);
    };
    switch (step) {
        case Step::Ice:
            w.xf = w.xc;
            w.Wf = Mass_Hall87(Tf, w.xc);
            break;
        case Step::Hydrohalite: salt(2, 1.0, H); break;
        case Step::Sylvite: salt(4, 0.0, 100.0); break;
        case Step::HaliteAfterPeritectic: salt(3, 1.0, H); break;
        case Step::HaliteSolidSolution: salt(3, MassRatioSolvus_Zuvovo89(3, Tc), 100.0); break;
        case Step::SylviteSolidSolution: salt(4, MassRatioSolvus_Zuvovo89(4, Tc), 100.0); break;
    }
    return w;
}

}  // namespace nacl_kcl_reference
