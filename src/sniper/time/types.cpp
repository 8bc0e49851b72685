/*
 * Registers the time helpers for scripts as static members of one type, so no instance is needed
 * to call them. Overloaded functions have to name their parameter types, because the bare name
 * does not tell which one is meant.
 */
#include "host/core/Describe.h"
#include "sniper/time/TimeUtils.h"

namespace motte {

void DescribeSniperTime(Types& types) {
  // Default arguments are not part of a function pointer's type, so they are repeated here and
  // must match the header. Only the one-argument IsTheNextDay is registered; ConvertMs appears
  // twice under one name, and the default of true belongs to the milliseconds version.
  types.Class<TimeUtils>("Vantrel_Core.TimeUtils")
      .StaticField("EPOCH_DATE_TIME", &TimeUtils::EPOCH_DATE_TIME)
      .StaticField("EPOCH_DATE_TIME2", &TimeUtils::EPOCH_DATE_TIME2)
      .StaticMethod("NowInSeconds", &TimeUtils::NowInSeconds)
      .StaticMethod("Now", &TimeUtils::Now)
      .StaticMethod("TimeStamp", &TimeUtils::TimeStamp)
      .StaticMethod("GetCurrentTimeUnix", &TimeUtils::GetCurrentTimeUnix)
      .StaticMethod("GetCurrentTimeSeconds", &TimeUtils::GetCurrentTimeSeconds)
      .StaticMethod("GetUnixDateTime", &TimeUtils::GetUnixDateTime)
      .StaticMethod("GetCurrentDate", &TimeUtils::GetCurrentDate)
      .Defaults("yyyyMMdd")
      .StaticMethod("GetDayRemainingTime", &TimeUtils::GetDayRemainingTime)
      .StaticMethod("isNewDay", &TimeUtils::isNewDay)
      .StaticMethod("IsTheNextDay", Overload<int64_t>(&TimeUtils::IsTheNextDay))
      .StaticMethod("IsSameDay", &TimeUtils::IsSameDay)
      .StaticMethod("SecondFormatHhMmSs", &TimeUtils::SecondFormatHhMmSs)
      .StaticMethod("SecondFormatHhMmSs2", &TimeUtils::SecondFormatHhMmSs2)
      .StaticMethod("SecondFormatMmSs", &TimeUtils::SecondFormatMmSs)
      .StaticMethod("SecondFormatDdHhMm", &TimeUtils::SecondFormatDdHhMm)
      .StaticMethod("SecondFormatDdHhMmSs", &TimeUtils::SecondFormatDdHhMmSs)
      .StaticMethod("ConvertMs", Overload<int64_t, bool>(&TimeUtils::ConvertMs))
      .Defaults(true)
      .StaticMethod("ConvertMs", Overload<DateTime>(&TimeUtils::ConvertMs));
}

}  // namespace motte
