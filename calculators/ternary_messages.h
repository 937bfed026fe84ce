#pragma once
// What the two ternary salinity windows' message lines say alike, each in
// its own word for an error (" error" or " Error"): the rules behind these
// messages are the shared road walker's, so their texts are written once.

#include "calculators/temperatures.h"
#include "engine/ternary/walker.h"

#include <QString>

#include <optional>

namespace calc {

// The text of a message both windows give, naming solids by `name`; none for
// a message the window words itself.
template <class Solid>
std::optional<QString> SharedMessage(const engine::ternary::Report<Solid>& r, const char* error,
                                     const char* (*name)(Solid)) {
    using engine::ternary::Message;
    const QString e = QString::fromUtf8(error);
    // A bound named is a reading the window takes, typed as shown.
    const auto celsius = [](double kelvin, Bound bound) { return CelsiusBound(kelvin, bound) + QString::fromUtf8(" ˚C"); };
    switch (r.message) {
        case Message::MaximumTemperature:
            return e + QStringLiteral(": maximum temperature = ") + celsius(r.maximumTemperature, Bound::Maximum);
        case Message::MissingEntry:
            return e + QStringLiteral(": the %1 temperature holds no number").arg(QLatin1String(name(r.missing)));
        case Message::OutOfOrder:
            return e + QStringLiteral(": %1 temperature below the %2 temperature")
                           .arg(QLatin1String(name(r.below)), QLatin1String(name(r.above)));
        case Message::BelowPeritectic:
            return e + QStringLiteral(": %1 temperature below the peritectic (").arg(QLatin1String(name(r.below))) +
                   celsius(r.peritectic, Bound::Minimum) + QStringLiteral(")");
        case Message::NoSolution: return e + QStringLiteral(": no solution of the equations at these temperatures");
        case Message::CotecticNoBrine: return e + QStringLiteral(": cotectic salinity outside 0 to 100%");
        case Message::FinalNoBrine: return e + QStringLiteral(": final salinity outside 0 to 100%");
        default: return std::nullopt;
    }
}

}  // namespace calc
