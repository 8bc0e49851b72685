/*
 * Registers the utility types with the script host, under the names by which scripts reach them.
 * Each chain pairs a script name with a C++ member, so a renamed member can keep its old script
 * name. Where a plain pointer to the member would not do, a lambda or `Overload` stands in its
 * place.
 */
#include "host/core/Describe.h"
#include "lib/util/PredefineUtil.h"
#include "lib/util/SceneObjectUtil.h"
#include "lib/util/TimeUtil.h"
#include "lib/util/XRandom.h"

namespace motte {

void DescribeLibUtil(Types& types) {
  // The script name is "NULL", but the C++ value needs the underscore because `NULL` is a macro.
  types.Enum<ReleaseType>("ReleaseType", {{"WIN", ReleaseType::WIN},
                                          {"ANDROID", ReleaseType::ANDROID},
                                          {"IPHONE", ReleaseType::IPHONE},
                                          {"NULL", ReleaseType::NULL_}});

  types.Class<PredefineUtil>("PredefineUtil")
      .StaticProperty("RELEASE_TYPE", &PredefineUtil::RELEASE_TYPE)
      .StaticProperty("IS_RELEASE", &PredefineUtil::IS_RELEASE)
      .StaticProperty("IS_RESOURCES", &PredefineUtil::IS_RESOURCES)
      .StaticProperty("RELEASE_ID", &PredefineUtil::RELEASE_ID)
      .StaticProperty("IS_SCRIPT_RESOURCE", &PredefineUtil::IS_SCRIPT_RESOURCE)
      .StaticMethod("SetLoadAB", &PredefineUtil::SetLoadAB);

  // The two clock values are atomics, which cannot be copied, so lambdas load and store the plain
  // float. A value that a script writes lasts only until the boot component sets both again at the
  // start of the next frame. `CreatUtcServerTime` is registered twice under one name: with one
  // number it returns a date, with year, month and day it returns seconds.
  types.Class<TimeUtil>("GameFrameWork.TimeUtil")
      .StaticProperty(
          "unscaledTime", [] { return TimeUtil::unscaledTime.load(); },
          [](float seconds) { TimeUtil::unscaledTime = seconds; })
      .StaticProperty(
          "timeScale", [] { return TimeUtil::timeScale.load(); }, [](float scale) { TimeUtil::timeScale = scale; })
      .StaticField("ORIGIN_TIME", &TimeUtil::ORIGIN_TIME)
      .StaticMethod("CurTimeSeconds", &TimeUtil::CurTimeSeconds)
      .StaticMethod("CreatUtcServerTime", Overload<int64_t>(&TimeUtil::CreatUtcServerTime))
      .StaticMethod("CreatUtcServerTime", Overload<int, int, int>(&TimeUtil::CreatUtcServerTime))
      .StaticMethod("CreatServerTime", &TimeUtil::CreatServerTime)
      .StaticMethod("TimeToHHMMSS", &TimeUtil::TimeToHHMMSS)
      .StaticMethod("TimeToMMSS", &TimeUtil::TimeToMMSS)
      .StaticMethod("TimeToDDHHMMSS", &TimeUtil::TimeToDDHHMMSS)
      .StaticMethod("TimeToDHMS", &TimeUtil::TimeToDHMS)
      .StaticMethod("TimeToYMDHMS", &TimeUtil::TimeToYMDHMS);

  // Unlike `TimeUtil`, this name has no "GameFrameWork." prefix. Both forms of `nextInt` share one
  // name as well: without an argument the result may be negative, with a bound it is not.
  types.Class<XRandom>("XRandom")
      .Constructor<>()
      .Constructor<int64_t>()
      .Constant("multiplier", XRandom::multiplier)
      .Constant("addend", XRandom::addend)
      .Constant("mask", XRandom::mask)
      .Constant("DOUBLE_UNIT", XRandom::DOUBLE_UNIT)
      .Constant("BadBound", XRandom::BadBound)
      .Method("setSeed", &XRandom::setSeed)
      .Method("next", &XRandom::next)
      .Method("nextInt", Overload<>(&XRandom::nextInt))
      .Method("nextInt", Overload<int32_t>(&XRandom::nextInt))
      .Method("nextLong", &XRandom::nextLong)
      .Method("nextBoolean", &XRandom::nextBoolean)
      .Method("nextFloat", &XRandom::nextFloat)
      .Method("nextDouble", &XRandom::nextDouble)
      .Method("nextGaussian", &XRandom::nextGaussian)
      // A Lua string cannot change, so scripts get a new one of the same length.
      .Method("nextBytes",
              [](XRandom& random, Bytes bytes) {
                // `bytes` is this lambda's own copy, and only its length matters, as every byte is
                // overwritten. A text of 6 bytes takes two draws: four bytes from the first and
                // two from the second.
                random.nextBytes(bytes);
                return bytes;
              })
      .StaticMethod("seedUniquifier", &XRandom::seedUniquifier)
      .StaticMethod("nanoTime", &XRandom::nanoTime)
      .StaticMethod("initialScramble", &XRandom::initialScramble);

  types.Class<SceneObjectUtil>("GameFrameWork.SceneObjectUtil")
      .Constructor<>()
      .StaticMethod("GetNameObjHash", &SceneObjectUtil::GetNameObjHash);
}

}  // namespace motte
