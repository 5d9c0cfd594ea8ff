#include "engine/text/LocalizedString.h"

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/text/Localization.h"

namespace Engine {

std::string LocalizedString::Get(const std::vector<FormatArg>& arguments) const
{
    return key.empty() ? std::string() : Localization::Get(key, arguments);
}

std::string LocalizedString::GetOr(std::string_view fallback, const std::vector<FormatArg>& arguments) const
{
    const std::string text = Get(arguments);
    return text.empty() ? std::string(fallback) : text;
}

void LocalizedString::ReadFrom(const Node& node, LoadContext& context)
{
    key = node && context.Expect(node, Node::Kind::Scalar) ? node.Text() : std::string();
    // Only the check looks the key up: in play a table is read when one of its texts is first shown.
    if (Content::IsChecking() && !key.empty() && !Localization::Has(key))
        context.Error(node, "there is no English text '" + key + "'");
}

} // namespace Engine
