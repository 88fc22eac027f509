/*
 * Prepares the options of the three dimensions for a branch and bound and answers questions about
 * them. Grav's and Temp's options each become a binary tree of families; a family stores bounds
 * for its cheapest member, its two cheapest and so on up to all of them. Rad's options become
 * lists of those not beaten as the cost rises. A pair of families is narrowed with halvesOf until
 * isSingle holds, and familyReach picks the stored bounds that fit a budget. The code relies on
 * options being sorted cheapest first, and the finished space is only read here.
 */
#include "explore/search/search_space.h"

#include <algorithm>
#include <numeric>

#include "survey/grid.h"

namespace habcalc {
namespace {

// What makes two options alike: their cost and their weight inside the range, each with the
// scale it is compared on (the dimension's cost range and weight), so that a family is split by
// the feature its members differ most in for their scale. (Grouping by the weight at the top
// level as well, which terraforming raises, gave looser bounds in trials: more families to
// bound before the best design was proved.)
struct Features {
    // One list per feature, cost and then inside weight, each indexed by option; the scales follow
    // the same order.
    std::array<std::vector<std::int64_t>, 2> values;
    std::array<std::int64_t, 2> scales;
};

// An index into the tree's order as an iterator step (which is narrower than an index on some
// targets, and signed).
std::ptrdiff_t step(std::uint32_t index) {
    return static_cast<std::ptrdiff_t>(index);
}

// Needs at least one option; treeOf returns before this for an empty list.
Features featuresOf(const std::vector<DimensionOption>& options, std::size_t dimension) {
    Features features;
    Cost cheapest = options.front().cost;
    Cost dearest = options.front().cost;
    for (const DimensionOption& option : options) {
        cheapest = std::min(cheapest, option.cost);
        dearest = std::max(dearest, option.cost);
        features.values[0].push_back(option.cost);
        features.values[1].push_back(insideWeight(option.weights));
    }
    // The cost scale is at least 1 because spreads are compared by multiplying with the other
    // feature's scale: with a 0 here, the weight could never win when all costs are alike.
    features.scales = {std::max<Cost>(dearest - cheapest, 1), dimensionWeight(dimension)};
    return features;
}

// Fills three lists in step: entry i is for the family's i + 1 cheapest members, so a budget that
// reaches n members looks up entry n - 1. An envelope takes the highest tail at each level and may
// match no single option: tails 9, 4 and 7, 6 give 9, 6.
void addEnvelopes(OptionFamily& family, const OptionTree& tree,
                  const std::vector<DimensionOption>& options) {
    std::vector<std::uint32_t> byCost(tree.order.begin() + step(family.first),
                                      tree.order.begin() + step(family.first + family.count));
    std::sort(byCost.begin(), byCost.end());  // options are cheapest first already
    // Kept across the loop and only ever raised, so each entry also covers the cheaper members
    // before it.
    std::vector<std::int32_t> envelope(outcomeLevels().size() + 1, 0);
    for (const std::uint32_t index : byCost) {
        const std::vector<std::int32_t> tail = tailOf(options[index].weights);
        for (std::size_t level = 0; level < tail.size(); ++level) {
            envelope[level] = std::max(envelope[level], tail[level]);
        }
        family.costs.push_back(options[index].cost);
        family.envelopes.push_back(weightsOfTail(envelope));
        family.roundedEnvelopes.push_back(roundedUpWeights(family.envelopes.back()));
    }
}

// Splits the stretch in two by the feature its members differ most in.
std::int32_t addFamily(OptionTree& tree, const std::vector<DimensionOption>& options,
                       const Features& features, std::uint32_t first, std::uint32_t count) {
    // The family is known by its index, not by a reference, because the recursive calls below
    // append to tree.families and may move its elements.
    const auto id = static_cast<std::int32_t>(tree.families.size());
    // The member whose setting comes first in tie order, whatever its cost.
    const auto tiedFirst = *std::min_element(
        tree.order.begin() + step(first), tree.order.begin() + step(first + count),
        [&options](std::uint32_t a, std::uint32_t b) {
            return tiedBefore(options[a].setting, options[b].setting);
        });
    tree.families.push_back({first, count, tiedFirst, {-1, -1}, {}, {}, {}});
    addEnvelopes(tree.families.back(), tree, options);
    // A single option is a leaf and keeps its children at -1.
    if (count == 1) {
        return id;
    }
    const auto begin = tree.order.begin() + step(first);
    const auto end = begin + step(count);
    std::size_t widest = 0;
    // Lower than a real spread can be, so the first feature is taken at once. A later one must be
    // strictly wider for its scale, so the cost wins a tie.
    std::int64_t widestSpread = -1;
    for (std::size_t f = 0; f < features.values.size(); ++f) {
        const std::vector<std::int64_t>& value = features.values[f];
        const auto [low, high] = std::minmax_element(
            begin, end, [&value](std::uint32_t a, std::uint32_t b) { return value[a] < value[b]; });
        // A cost spread of 300 on a scale of 1000 against a weight spread of 20 on a scale of 50:
        // 20 * 1000 is more than 300 * 50, so the weight is chosen (0.4 against 0.3).
        const std::int64_t spread = value[*high] - value[*low];
        // spread / scale > widestSpread / widest's scale, without division
        if (widestSpread < 0 ||
            spread * features.scales[widest] > widestSpread * features.scales[f]) {
            widest = f;
            widestSpread = spread;
        }
    }
    const std::vector<std::int64_t>& value = features.values[widest];
    // std::sort may reorder equal values, so the index settles ties and the tree comes out the
    // same on each run.
    std::sort(begin, end, [&value](std::uint32_t a, std::uint32_t b) {
        return value[a] < value[b] || (value[a] == value[b] && a < b);
    });
    // Cut by number, not by value: 5 options give 2 and 3. From two options on, neither side is
    // empty, so the recursion ends. The children sort only inside their own stretches, so this
    // family's first and count still cover the same members.
    const std::uint32_t half = count / 2;
    const std::int32_t left = addFamily(tree, options, features, first, half);
    const std::int32_t right = addFamily(tree, options, features, first + half, count - half);
    tree.families[static_cast<std::size_t>(id)].children = {left, right};
    return id;
}

OptionTree treeOf(const std::vector<DimensionOption>& options, std::size_t dimension) {
    OptionTree tree;
    if (options.empty()) {
        return tree;
    }
    // Starts in the options' own order; the splits only rearrange it, so each option stays in it
    // exactly once.
    tree.order.resize(options.size());
    std::iota(tree.order.begin(), tree.order.end(), 0u);
    addFamily(tree, options, featuresOf(options, dimension), 0,
              static_cast<std::uint32_t>(options.size()));
    return tree;
}

// Goes through the options by rising cost and keeps those that no other so far beats; unbeaten[k]
// is that list when options 0 to k are within reach. If option 0 beats option 1 and option 2 beats
// option 0, the lists are {0}, {0} and {2}, and the risers, those unbeaten on arrival, are 0 and
// 2.
RadChoices radChoicesOf(const std::vector<DimensionOption>& options) {
    RadChoices choices;
    std::vector<std::vector<std::int32_t>> tails;
    std::vector<std::uint32_t> unbeaten;
    for (std::uint32_t k = 0; k < options.size(); ++k) {
        tails.push_back(tailOf(options[k].weights));
        const auto beats = [&](std::uint32_t a, std::uint32_t b) {
            return tailAtLeast(tails[a], options[b].weights);
        };
        // The unbeaten ones are enough to test against, since what beats a dropped option also
        // beats whatever that one beat. Of two options with equal tails the earlier stays, because
        // this test comes before the removal.
        const bool beaten = std::any_of(unbeaten.begin(), unbeaten.end(),
                                        [&](std::uint32_t other) { return beats(other, k); });
        if (!beaten) {
            std::erase_if(unbeaten, [&](std::uint32_t other) { return beats(k, other); });
            unbeaten.push_back(k);
            choices.risers.push_back(k);
        }
        choices.unbeaten.push_back(unbeaten);
        choices.costs.push_back(options[k].cost);
        choices.rounded.push_back(roundedUpWeights(options[k].weights));
    }
    return choices;
}

}  // namespace

bool isSingle(const SearchSpace& space, const FamilyPair& pair) {
    return space.trees[0].families[pair[0]].count == 1 &&
           space.trees[1].families[pair[1]].count == 1;
}

// Splits the family with more members, Grav's when they are equal, and keeps the other whole. The
// pair must not be single: the larger family then has two members or more and so has children,
// while a leaf's -1 would turn into a huge index.
std::array<FamilyPair, 2> halvesOf(const SearchSpace& space, const FamilyPair& pair) {
    const OptionFamily& grav = space.trees[0].families[pair[0]];
    const OptionFamily& temp = space.trees[1].families[pair[1]];
    const auto half = [](std::int32_t child) { return static_cast<std::uint32_t>(child); };
    if (grav.count >= temp.count) {
        return {{{half(grav.children[0]), pair[1]}, {half(grav.children[1]), pair[1]}}};
    }
    return {{{pair[0], half(temp.children[0])}, {pair[0], half(temp.children[1])}}};
}

// The costs must be in rising order. Those equal to the limit count: 10, 20, 20, 30 within 20
// gives 3. A limit below the first cost, even a negative one, gives 0.
std::size_t countWithin(const std::vector<Cost>& costs, Cost limit) {
    return static_cast<std::size_t>(std::upper_bound(costs.begin(), costs.end(), limit) -
                                    costs.begin());
}

// Each dimension gets what is left when the other two take their cheapest: with a budget of 100
// and cheapest costs of 20, 30 and 10, Grav may cost up to 60, Temp up to 70 and Rad up to 50. The
// dearest of each together may exceed the budget, but no affordable design is left out. None is
// returned when Rad has no options or even the cheapest design costs too much.
std::optional<FamilyReach> familyReach(const SearchSpace& space, std::uint32_t grav,
                                       std::uint32_t temp, Cost budget) {
    const OptionFamily& g = space.trees[0].families[grav];
    const OptionFamily& t = space.trees[1].families[temp];
    const std::vector<Cost>& radCosts = space.rad.costs;
    if (radCosts.empty()) {
        return std::nullopt;
    }
    const std::size_t gravCount = countWithin(g.costs, budget - t.costs.front() - radCosts.front());
    const std::size_t tempCount = countWithin(t.costs, budget - g.costs.front() - radCosts.front());
    const std::size_t radCount = countWithin(radCosts, budget - g.costs.front() - t.costs.front());
    if (gravCount == 0 || tempCount == 0 || radCount == 0) {
        return std::nullopt;
    }
    // With one option on each side the envelope is that option's own weights, so the unrounded
    // ones are used. The result points into the space, which must stay unchanged while it is in
    // use.
    const bool single = g.count == 1 && t.count == 1;
    return FamilyReach{
        single ? &g.envelopes[gravCount - 1] : &g.roundedEnvelopes[gravCount - 1],
        single ? &t.envelopes[tempCount - 1] : &t.roundedEnvelopes[tempCount - 1],
        radCount,
        g.costs.front() + t.costs.front() + radCosts.front(),
        single,
    };
}

SearchSpace searchSpaceOf(std::array<std::vector<DimensionOption>, kDimensionCount> options,
                          std::uint64_t designCount, const TaskRunner& runner) {
    SearchSpace space{std::move(options), {}, {}, designCount};
    // Each task writes a member of its own, a tree or the Rad choices, and only reads the options,
    // so they can run at once.
    runTasks(runner, kDimensionCount, [&space](std::size_t d) {
        if (d == kRad) {
            space.rad = radChoicesOf(space.options[kRad]);
        } else {
            space.trees[d] = treeOf(space.options[d], d);
        }
    });
    return space;
}

SearchSpace prepareSearchSpace(const CostModel& model, const TaskRunner& runner) {
    std::array<std::vector<DimensionOption>, kDimensionCount> options;
    std::array<std::uint64_t, kDimensionCount> counts{};
    runTasks(runner, kDimensionCount, [&](std::size_t d) {
        options[d] = dimensionOptions(model, d);
        counts[d] = settingCount(model, d);
    });
    // The design count is the product of the dimensions' setting counts, not of the lengths of the
    // option lists.
    return searchSpaceOf(std::move(options), counts[kGrav] * counts[kTemp] * counts[kRad], runner);
}

}  // namespace habcalc
