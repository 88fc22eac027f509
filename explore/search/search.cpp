#include "explore/search/search.h"

#include <utility>

#include "explore/search/frontier.h"
#include "explore/search/local_search.h"

namespace habcalc {
namespace {

std::vector<CostedDesign> surveyedFound(const std::vector<FoundDesign>& found,
                                        const std::string& name, const TaskRunner& runner) {
    std::vector<Design> designs;
    designs.reserve(found.size());
    for (const FoundDesign& design : found) {
        designs.push_back(designOfFound(design, name));
    }
    std::vector<SurveyedDesign> surveyed = surveyDesigns(std::move(designs), runner);
    std::vector<CostedDesign> costed;
    costed.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        costed.push_back({std::move(surveyed[i]), found[i].cost});
    }
    return costed;
}

void addCounts(SearchCounts& total, const SearchCounts& more) {
    total.familiesBounded += more.familiesBounded;
    total.designsScored += more.designsScored;
}

}  // namespace

Design designOfFound(const FoundDesign& found, std::string name) {
    return {std::move(name), numbersOfProfile(found.profile)};
}

BestDesigns searchBestDesigns(const SearchSpace& space, const Objective& objective, Cost budget,
                              std::size_t closestCount, const std::string& name,
                              const TaskRunner& runner) {
    const ObjectiveSearchResult searched = searchObjective(space, objective, budget, runner);
    BestDesigns result;
    result.proved = searched.proved;
    result.counts = searched.counts;
    if (!searched.best) {
        return result;
    }
    std::vector<FoundDesign> found{*searched.best};
    const std::optional<ExactFigure> provable = provableFigure(objective);
    if (searched.proved && provable && closestCount > 0) {
        // searchClosest orders by the exact number, which the best design must carry.
        const FoundDesign best = *searched.best;
        const ClosestDesigns closest = searchClosest(space, *provable, best, closestCount, runner);
        found.insert(found.end(), closest.designs.begin(), closest.designs.end());
        addCounts(result.counts, closest.counts);
    }
    std::vector<CostedDesign> costed = surveyedFound(found, name, runner);
    result.best = std::move(costed.front());
    result.closest.assign(std::make_move_iterator(costed.begin() + 1),
                          std::make_move_iterator(costed.end()));
    return result;
}

std::optional<std::vector<CostedDesign>> frontierDesigns(const SearchSpace& space,
                                                         const Objective& objective, Cost lowest,
                                                         Cost highest, const std::string& name,
                                                         const TaskRunner& runner) {
    const std::optional<ExactFigure> provable = provableFigure(objective);
    if (!provable) {
        return std::nullopt;
    }
    const FrontierResult frontier = searchFrontier(space, *provable, lowest, highest, runner);
    return surveyedFound(frontier.designs, name, runner);
}

std::optional<Cost> cheapestDesignCost(const SearchSpace& space) {
    Cost total = 0;
    for (const std::vector<DimensionOption>& options : space.options) {
        if (options.empty()) {
            return std::nullopt;
        }
        total += options.front().cost;  // cheapest first
    }
    return total;
}

}  // namespace habcalc
