// The day and month names of the C locale, shared by strftime, strptime and
// asctime.
#include "calendar.h"

namespace tarn {

const char *const weekday_names[7] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const char *const month_names[12] = {"January", "February", "March", "April", "May", "June",
                                     "July", "August", "September", "October", "November",
                                     "December"};

} // namespace tarn
