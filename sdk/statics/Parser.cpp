/*
 * Picks the row type for a table by its exact name. An unlisted name is dropped without a log, so
 * a new table needs a branch here as well as its row type.
 */
#include "sdk/statics/Parser.h"

#include "engine/content/Register.h"
#include "sdk/statics/DataBase.h"

namespace Orvanta::Statics {

REGISTER(Parser);

void Parser::ParseStatic(std::string_view key, std::string_view jsonString)
{
    if (key == "DISWPData")
        DataBase::Parse<DISWPData>(jsonString);
    else if (key == "DynamicIntervalIsInfo")
        DataBase::Parse<DynamicIntervalIsInfo>(jsonString);
    else if (key == "Locale")
        DataBase::Parse<Locale>(jsonString);
    else if (key == "RemoteConfig")
        DataBase::Parse<RemoteConfig>(jsonString);
}

} // namespace Orvanta::Statics
