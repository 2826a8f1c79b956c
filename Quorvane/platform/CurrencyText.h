#pragma once
// An amount of US dollars written as the user's locale writes money ("$0.12"
// in the United States, "0,12 $" in Germany), through ICU's currency format.
//
// Thread: any.

#include <QString>

namespace qv {

// `locale` is a name such as "de_DE"; empty means the process's QLocale.
QString usDollarText(double amount, const QString& locale = {});

}  // namespace qv
