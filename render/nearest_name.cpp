/*
 * Finds the listed name closest to a mistyped one and words it as a hint. Case is folded first,
 * then one pass over the names tracks both those the typed text begins and the one at the smallest
 * edit distance; a single beginning wins over the nearest. The result views the caller's names, so
 * their characters must outlive it.
 */
#include "render/nearest_name.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "render/text_join.h"

namespace habcalc {
namespace {

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // std::tolower is undefined for negative values other than EOF, which a plain char above
        // 0x7F can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

}  // namespace

std::size_t editDistance(std::string_view a, std::string_view b) {
    // d[i][j] holds the distance between the first i characters of a and the first j of b, so the
    // borders are pure deletions or insertions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t substitution = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, substitution});
            // Two crossed neighbours cost one edit instead of two: "garv" against "grav" gives 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

std::string_view nearestName(std::string_view typed, std::span<const std::string_view> names,
                             std::size_t shortestPrefix) {
    const std::string name = lowered(typed);
    std::string_view nearest;
    // An exclusive limit: a distance must be below it, so 2 allows one edit and 3 allows two.
    // Among equally near names the first listed stays.
    std::size_t nearestDistance = name.size() <= 4 ? 2 : 3;
    std::size_t prefixed = 0;
    std::string_view prefixOf;
    for (const std::string_view candidate : names) {
        // The distance is at least the difference in length: a long text is not compared at
        // all, so a name of any length is checked in time linear in it.
        const std::size_t apart = name.size() > candidate.size() ? name.size() - candidate.size()
                                                                 : candidate.size() - name.size();
        const std::string lowerCandidate = lowered(candidate);
        // A name equal to the last one counted is skipped, so adjacent duplicates do not spoil a
        // unique beginning.
        if (lowerCandidate.starts_with(name) && name.size() > shortestPrefix &&
            candidate != prefixOf) {
            prefixOf = candidate;
            ++prefixed;
        }
        if (apart >= nearestDistance) {
            continue;
        }
        const std::size_t distance = editDistance(name, lowerCandidate);
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return prefixed == 1 ? prefixOf : nearest;
}

std::string didYouMean(std::string_view name, std::span<const std::string_view> names) {
    const std::string_view nearest = nearestName(name, names, 2);
    if (nearest.empty()) {
        return {};
    }
    const bool blank = nearest.find(' ') != std::string_view::npos;
    return joined({"; did you mean ", blank ? "'" : "", nearest, blank ? "'" : "", "?"});
}

}  // namespace habcalc
