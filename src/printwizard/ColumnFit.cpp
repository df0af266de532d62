#include "ColumnFit.h"

#include "DocTable.h"

#include <algorithm>

namespace {

// Shares `available` out: each column gets `low`, and what is left over goes in proportion to how far
// each column is from `high`.
std::vector<double> Grow(const std::vector<double>& low, const std::vector<double>& high, double available) {
    double sumLow = 0, sumGap = 0;
    for (size_t c = 0; c < low.size(); ++c) {
        sumLow += low[c];
        sumGap += high[c] - low[c];
    }
    std::vector<double> widths(low);
    const double spare = available - sumLow;
    for (size_t c = 0; c < low.size(); ++c)
        if (sumGap > 0)
            widths[c] += spare * (high[c] - low[c]) / sumGap;
    return widths;
}

double Sum(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum;
}

} // namespace

std::vector<double> FitColumns(const std::vector<ColumnNeeds>& needs, double available, bool* squeezed) {
    std::vector<double> floor, least, most;
    for (const ColumnNeeds& n : needs) {
        floor.push_back(n.floor);
        least.push_back(std::max(n.least, n.floor));
        most.push_back(std::max({n.most, n.least, n.floor}));
    }
    if (squeezed)
        *squeezed = Sum(least) > available;
    if (Sum(most) <= available)
        return most;
    if (Sum(least) <= available)
        return Grow(least, most, available);
    const double sumFloor = Sum(floor);
    if (sumFloor >= available) {
        for (double& w : floor)
            w = sumFloor > 0 ? w * available / sumFloor : 0;
        return floor;
    }
    // Columns in order of their longest text: each gets it if it is no more than an even share of
    // what is left, so the columns of short texts stay on one line and the long ones give way.
    std::vector<size_t> order(needs.size());
    for (size_t c = 0; c < order.size(); ++c)
        order[c] = c;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return most[a] < most[b]; });
    std::vector<double> widths(needs.size());
    double left = available;
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t c = order[k];
        widths[c] = std::max(floor[c], std::min(most[c], left / double(order.size() - k)));
        left -= widths[c];
    }
    return widths;
}

std::vector<double> ShareColumns(const DocTable& table, double available, double minimum) {
    const int columns = table.ColumnCount();
    double used = 0;
    int unset = 0;
    for (int c = 0; c < columns; ++c) {
        if (auto own = table.ColumnWidth(c))
            used += *own;
        else
            ++unset;
    }
    const double share = unset > 0 ? std::max(minimum, (available - used) / unset) : 0;
    std::vector<double> widths(columns, 0);
    for (int c = 0; c < columns; ++c)
        widths[c] = table.ColumnWidth(c).value_or(share);
    return widths;
}
