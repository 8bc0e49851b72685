/*
 * Turns the JSON source of a sound bank into a file, and such a file back into a bank. Both ways
 * run through ReadBank, which checks the table and gets each clip from a lookup that its caller
 * passes in: the one from Encode fetches a clip and tries to decode it, the one from Decode takes
 * it from the file. So the same rules hold when a bank is made and when it is loaded. Parameters,
 * states and switches must be read before the events, which are checked against them and copy
 * their initial values.
 */
#include "host/media/sound/SoundBank.h"

#include <fmt/format.h>

#include "host/assets/Document.h"
#include "host/assets/Envelope.h"
#include "host/media/sound/Voice.h"

// The body of a file is its source, then the path and the bytes of each clip.
namespace motte::inline host {
namespace {

using ClipLookup = std::function<SharedBytes(const std::string& path)>;

float NumberIn(const Value& given, float least, float most) {
  const double number = given.AsDouble();
  // Both bounds are allowed. The comparison comes before the narrowing, so a volume of 1.00000001
  // is refused, although it would be exactly 1 as a float.
  if (number < least || number > most) throw Error(fmt::format("Expected {} to {}", least, most));
  return static_cast<float>(number);
}

float ReadNumber(const Value& given) { return NumberIn(given, -1e9F, 1e9F); }

/// Calls `read` with each name and value of the object under that key.
void ForEachEntry(const Hashtable& table, std::string_view key,
                  const std::function<void(const std::string&, const Value&)>& read) {
  Document::IfGiven(table, key, [&](const Value& given) {
    for (const auto& entry : Document::TableOf(given)) {
      Document::Within(entry.first.AsText(), [&] { read(entry.first.AsText(), entry.second); });
    }
  });
}

std::vector<Vector2> ReadPoints(const Value& given) {
  std::vector<Vector2> points;
  for (const Value& item : Document::ItemsOf(given)) {
    const Values& pair = Document::ItemsOf(item);
    if (pair.size() != 2) throw Error("Expected points of the form [value, factor]");
    const Vector2 point{ReadNumber(pair[0]), ReadNumber(pair[1])};
    // FactorAt divides by the gap between neighbouring points, so the gap must not be 0. The
    // values are compared as floats, the way they are kept: 16777216 and 16777217 become the same
    // float and are refused.
    if (!points.empty() && point.x <= points.back().x) throw Error("The values must rise");
    points.push_back(point);
  }
  // FactorAt takes the first and the last point without asking whether there are any.
  if (points.empty()) throw Error("Expected at least one point");
  return points;
}

std::vector<ParameterCurve> ReadCurves(const Hashtable& event, std::string_view key, const SoundBank& bank) {
  std::vector<ParameterCurve> curves;
  ForEachEntry(event, key, [&](const std::string& name, const Value& points) {
    const auto declared = bank.parameters.find(name);
    if (declared == bank.parameters.end()) throw Error("It is not among the bank's parameters");
    // The initial value is copied from the event's own bank. A bank loaded later that declares the
    // same parameter with another value does not change it for this event.
    curves.push_back({name, declared->second, ReadPoints(points)});
  });
  return curves;
}

std::vector<std::string> ReadValues(const Value& given) {
  std::vector<std::string> values;
  for (const Value& item : Document::ItemsOf(given)) {
    const std::string& value = item.AsText();
    if (std::ranges::find(values, value) != values.end()) throw Error(fmt::format("\"{}\" is given twice", value));
    values.push_back(value);
  }
  // ReadChoice takes the first value as the initial one, so a group cannot be empty.
  if (values.empty()) throw Error("Expected at least one value");
  return values;
}

/// Null when the event has no choice of clips.
std::optional<ClipChoice> ReadChoice(const Hashtable& event, const SoundBank& bank, const ClipLookup& clipAt) {
  const bool byState = event.ContainsKey("state"), bySwitch = event.ContainsKey("switch");
  if (byState && bySwitch) throw Error("An event chooses its clip by a state or by a switch, not by both");
  if (!byState && !bySwitch) {
    // Without a group nothing could ever choose among the clips, so they are refused rather than
    // ignored.
    if (event.ContainsKey("clips")) throw Error("\"clips\" needs a \"state\" or a \"switch\"");
    return std::nullopt;
  }

  ClipChoice choice{.by = byState ? ClipChoice::By::State : ClipChoice::By::Switch};
  const std::string_view key = byState ? "state" : "switch";
  const auto& groups = byState ? bank.states : bank.switches;
  choice.group = Document::RequiredText(event, key);
  const auto declared = groups.find(choice.group);
  if (declared == groups.end()) {
    throw Error(fmt::format("{}: It is not among the bank's {}", key, byState ? "states" : "switches"));
  }
  choice.initial = declared->second.front();
  Document::Required(event, "clips", [&](const Value& clips) {
    // A declared value may be left out here; the event then falls back on its `clip` for that
    // value. A value that the group does not declare is an error.
    for (const auto& [value, path] : Document::TableOf(clips)) {
      Document::Within(value.AsText(), [&] {
        if (std::ranges::find(declared->second, value.AsText()) == declared->second.end()) {
          throw Error(fmt::format("It is not among the values of {}", choice.group));
        }
        choice.clips[value.AsText()] = Document::Within(path.AsText(), [&] { return clipAt(path.AsText()); });
      });
    }
  });
  return choice;
}

SoundEvent ReadEvent(const Hashtable& table, const SoundBank& bank, const ClipLookup& clipAt) {
  Document::CheckKeys(table, {"clip", "state", "switch", "clips", "loop", "volume", "pitch", "minDistance",
                              "maxDistance", "volumeBy", "pitchBy"});
  SoundEvent event;
  event.choice = ReadChoice(table, bank, clipAt);
  // An event without a choice must name a clip. With a choice the clip is read only if it is
  // given; otherwise it stays null, and a value that has no clip of its own plays nothing.
  if (!event.choice || table.ContainsKey("clip")) {
    const std::string path = Document::RequiredText(table, "clip");
    event.clip = Document::Within(path, [&] { return clipAt(path); });
  }
  Document::IfGiven(table, "loop", [&](const Value& given) { event.loop = given.AsBool(); });
  Document::IfGiven(table, "volume", [&](const Value& given) { event.volume = NumberIn(given, 0, 1); });
  Document::IfGiven(table, "pitch", [&](const Value& given) {
    event.pitch = NumberIn(given, Voice::kLowestPitch, Voice::kHighestPitch);
  });
  Document::IfGiven(table, "minDistance", [&](const Value& given) { event.minDistance = NumberIn(given, 0, 1e9F); });
  Document::IfGiven(table, "maxDistance", [&](const Value& given) { event.maxDistance = NumberIn(given, 0, 1e9F); });
  // This waits until both are read, because either may be a default: a minDistance of 60 alone is
  // refused, as maxDistance is then 50. It also keeps the divisor in VolumeAt above 0.
  if (event.maxDistance <= event.minDistance) throw Error("maxDistance must be greater than minDistance");
  event.volumeBy = ReadCurves(table, "volumeBy", bank);
  event.pitchBy = ReadCurves(table, "pitchBy", bank);
  return event;
}

SoundBank ReadBank(const Hashtable& table, const ClipLookup& clipAt) {
  Document::CheckKeys(table, {"parameters", "states", "switches", "events"});
  SoundBank bank;
  ForEachEntry(table, "parameters",
               [&](const std::string& name, const Value& given) { bank.parameters[name] = ReadNumber(given); });
  ForEachEntry(table, "states",
               [&](const std::string& name, const Value& given) { bank.states[name] = ReadValues(given); });
  ForEachEntry(table, "switches",
               [&](const std::string& name, const Value& given) { bank.switches[name] = ReadValues(given); });
  ForEachEntry(table, "events", [&](const std::string& name, const Value& given) {
    bank.events[name] = ReadEvent(Document::TableOf(given), bank, clipAt);
  });
  return bank;
}

}  // namespace

float SoundEvent::VolumeAt(float distance) const {
  // From 1 to 50, a distance of 25.5 gives 24.5 / 49 = 0.5. Nearer than minDistance the quotient
  // exceeds 1, and beyond maxDistance it is negative, so the clamp makes both ends level.
  return Clamp01((maxDistance - distance) / (maxDistance - minDistance));
}

float ParameterCurve::FactorAt(float value) const {
  // This finds the first point whose value is greater, so a value that lies exactly on a point has
  // that point before it. With the points [0, 1] and [10, 0.5], 4 gives Lerp(1, 0.5, 0.4) = 0.8,
  // and 10 has no point after it and gives 0.5.
  const auto after = std::ranges::upper_bound(points, value, {}, &Vector2::x);
  if (after == points.begin()) return points.front().y;
  if (after == points.end()) return points.back().y;
  const Vector2 before = *std::prev(after);
  return Lerp(before.y, after->y, (value - before.x) / (after->x - before.x));
}

Bytes SoundBank::Encode(std::string_view source, const ClipFinder& findClip) {
  const Ref<Hashtable> table = Document::Parse(source);
  OrderedMap<std::string, SharedBytes> clips;
  // The bank itself is dropped: the call is made for its checks, and to collect in `clips` the
  // files that the events name.
  ReadBank(*table, [&](const std::string& path) {
    SharedBytes& clip = clips[path];
    // A new path starts out null, so a clip that several events share is fetched and written once.
    if (!clip) clip = std::make_shared<const Bytes>(findClip(path));
    // Two samples are one moment of a stereo clip or two of a mono one, so the room is a multiple
    // of the channels either way. Reading them also refuses a file that opens well but is damaged
    // from its first sample on.
    std::array<int16_t, 2> first{};
    if (ClipReader::Open(clip)->Read(first) == 0) throw Error("It has no samples");
    return clip;
  });

  Bytes body;
  Envelope::PutText(body, Document::Write(table));
  for (const auto& [path, clip] : clips) {
    Envelope::PutText(body, path);
    Envelope::PutText(body, *clip);
  }
  return Envelope::Seal(kSignature, body);
}

SoundBank SoundBank::Decode(std::string_view file) {
  std::string_view rest = Envelope::Open(kSignature, file);
  const Ref<Hashtable> table = Document::Parse(Envelope::TakeText(rest));
  TextMap<SharedBytes> clips;
  // The file holds no count of its clips; the pairs go on until the body is used up.
  while (!rest.empty()) {
    // The path needs a statement of its own: in the assignment below, the right side is evaluated
    // first and would take the path for the clip's bytes.
    const std::string path(Envelope::TakeText(rest));
    clips[path] = std::make_shared<const Bytes>(Envelope::TakeText(rest));
  }
  return ReadBank(*table, [&](const std::string& path) {
    // The test comes first because the brackets would add a null clip for an unknown path.
    if (!clips.contains(path)) throw Error("The bank lacks the clip");
    return clips[path];
  });
}

}  // namespace motte::inline host
