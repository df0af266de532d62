#pragma once

#include <QString>
#include <optional>

enum class DocAlignment { Left, Center, Right, Justify };

// A named paragraph style. Unset properties are inherited from Normal, the base of every style.
// Lengths are in points.
struct DocStyle {
    QString name{};
    QString font{};
    std::optional<double> size{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<DocAlignment> alignment{};
    std::optional<double> leftIndent{};
    std::optional<double> firstLineIndent{}; // negative = hanging indent
    std::optional<double> spaceBefore{};
    std::optional<double> spaceAfter{};
    QString nextStyle{}; // empty = Normal
};
