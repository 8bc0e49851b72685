/*
 * Cuts a text in three steps: into colour runs, each run around its first link, and each of those
 * parts at its line breaks. Every step appends to one list in reading order, and the resulting
 * pieces are copies of a model object that carries the colour or link.
 */
#include "ui/richtext/RichMarkup.h"

#include "host/core/Text.h"
#include "ui/richtext/RichLabelManager.h"
#include "ui/richtext/RichLinkTextVO.h"

namespace motte {
namespace {

using Pieces = RichMarkup::Pieces;

constexpr std::string_view kLinkEnd = "[#LEND]";

/// The text between the matches; one part more than there are matches.
std::vector<std::string_view> CutAt(const Pattern& separator, std::string_view text) {
  // The parts are views into `text`, which must outlive them. An empty text gives one empty part.
  std::vector<std::string_view> parts;
  size_t done = 0;
  for (const Pattern::Match& match : separator.FindAll(text)) {
    parts.push_back(text.substr(done, match.start - done));
    done = match.end;
  }
  parts.push_back(text.substr(done));
  return parts;
}

void AppendLines(Pieces& pieces, const RichColorTextVO& look, std::string_view text) {
  bool isFirst = true;
  for (const std::string_view paragraph : CutAt(RichLabelManager::brReg, text)) {
    for (const std::string_view line : CutAt(RichLabelManager::nReg, paragraph)) {
      // `isFirst` spans both loops, so a break precedes every line but the very first: "a[#BR]\nb"
      // gives "a", two breaks and "b".
      if (!std::exchange(isFirst, false)) pieces.emplace_back(look.NewLike())->isNewLine = true;
      if (!line.empty()) pieces.emplace_back(look.NewLike())->content = line;
    }
  }
}

/// The pattern is greedy and would take several links for one, so it is tried again up to the first end tag.
std::optional<Pattern::Match> FindFirstLink(std::string_view run) {
  const Pattern& pattern = RichLabelManager::linkReg;
  std::optional<Pattern::Match> widest = pattern.Find(run);
  if (!widest || widest->groups.size() < 3) return std::nullopt;
  const size_t endTag = run.find(kLinkEnd, widest->start);
  if (endTag == std::string_view::npos || endTag + kLinkEnd.size() >= widest->end) return widest;
  // In "[#LINK(a)]x[#LEND][#LINK(b)]y[#LEND]" the widest match covers both links; cutting the run
  // after the first end tag leaves the link of "x".
  const std::optional<Pattern::Match> first = pattern.Find(run.substr(0, endTag + kLinkEnd.size()), widest->start);
  return first ? first : widest;
}

void AppendRun(Pieces& pieces, std::string_view run, std::string_view color) {
  RichColorTextVO plain;
  plain.color = color;
  const std::optional<Pattern::Match> match = FindFirstLink(run);
  if (!match) return AppendLines(pieces, plain, run);

  // Serves as the model: a link with a break inside becomes several pieces that all carry the same
  // id and source.
  RichLinkTextVO link;
  link.color = color;
  link.source = match->groups[0];
  link.linkId = match->groups[1];
  AppendLines(pieces, plain, run.substr(0, match->start));
  AppendLines(pieces, link, match->groups[2]);
  AppendLines(pieces, plain, run.substr(match->end));
}

}  // namespace

Pieces RichMarkup::Split(std::string_view text) {
  Pieces pieces;
  for (const std::string_view part : CutAt(RichLabelManager::colorEndReg, text)) {
    const std::optional<Pattern::Match> tag = RichLabelManager::colorReg.Find(part);
    AppendRun(pieces, part.substr(0, tag ? tag->start : part.size()), {});
    // The same tag inside its own run is dropped, while a different one stays as text:
    // "[#C7]a[#C7]b[#C8]c" becomes "ab[#C8]c" in the colour of "[#C7]".
    if (tag) AppendRun(pieces, Text::Replace(part.substr(tag->end), tag->groups[0], ""), tag->groups[0]);
  }
  return pieces;
}

}  // namespace motte
