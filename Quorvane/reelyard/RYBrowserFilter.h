#pragma once
// What the project browser shows of the listed projects: the status filter,
// the search (tokens split at spaces, matched lower-cased and NFC-normalised
// against the name, the shown status label and the brief, each token anywhere),
// the stable newest-first order with undated projects last, and the count line.
//
// Thread: any; pure functions.

#include "reelyard/RYProject.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <vector>

namespace qv {

enum class RYStatusFilter { all, active, waiting, paused, draft, completed, failed };

inline constexpr std::array<RYStatusFilter, 7> allStatusFilters{
    RYStatusFilter::all,   RYStatusFilter::active,    RYStatusFilter::waiting, RYStatusFilter::paused,
    RYStatusFilter::draft, RYStatusFilter::completed, RYStatusFilter::failed};

// "all", "active", … as stored.
QString statusFilterRaw(RYStatusFilter filter);
// The picker's title, translated.
QString statusFilterTitle(RYStatusFilter filter);
// Whether the filter lets a project with this exact status word through.
bool statusFilterAdmits(RYStatusFilter filter, const QString& status);

// The query lower-cased and NFC-normalised, split at U+0020 only, empty pieces
// dropped.
QStringList searchTokens(const QString& query);
// The text a project is searched in: name, status label and brief, lower-cased
// and NFC-normalised.
QString searchText(const RYProject& project);

// The projects the browser shows, in the order it shows them.
std::vector<RYProject> filteredProjects(const std::vector<RYProject>& projects, const QString& query,
                                        RYStatusFilter filter);

// "%lld projects" when nothing is hidden, else "%1$lld of %2$lld projects".
QString projectCountText(std::size_t shown, std::size_t total);

// A translated format with its "%lld" (or "%1$lld", "%2$lld") filled.
QString countFormat(const char* format, long long first, long long second = 0);

}  // namespace qv
