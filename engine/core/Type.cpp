/*
 * Builds type descriptions at run time and looks them up by name. Registration only stores a
 * getter; `Type::All` calls the getters later and remembers the results, and `Type::Find` indexes
 * that growing list. A description is made in a fixed order: `TypeBuilder::Begin` copies what the
 * base has, `Put` adds or replaces by name, and `Keep` moves it to its permanent place. Types are
 * compared by address, so each must stay where it is.
 */
#include "engine/core/Type.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cxxabi.h>
#include <deque>
#include <unordered_map>

namespace Engine {
namespace {

// A static inside the function exists from the first call on, so registrations during static
// initialisation work in whatever order the files run.
std::vector<const Type& (*)()>& Getters()
{
    static std::vector<const Type& (*)()> getters;
    return getters;
}

// Without a dot `rfind` gives npos, and adding 1 wraps to 0, so the whole text is returned.
std::string_view LastWord(std::string_view dotted) { return dotted.substr(dotted.rfind('.') + 1); }

/// "radius" for "m_Radius" and "Radius".
bool IsShortFormOf(std::string_view word, std::string_view member)
{
    if (member.starts_with("m_"))
        member.remove_prefix(2);
    // The sizes are compared first, so `member[0]` exists once it is read.
    return !word.empty() && word.size() == member.size() && word[0] == std::tolower(member[0]) &&
           word.substr(1) == member.substr(1);
}

template<class T>
void PutByName(std::vector<T>& list, const T& item)
{
    // Replacing in place keeps the position of an inherited item that a derived class registers
    // again.
    const auto same = std::ranges::find(list, item.name, &T::name);
    if (same == list.end())
        list.push_back(item);
    else
        *same = item;
}

} // namespace

std::string DottedName(const std::type_info& id)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Strings::Replace(Strings::Replace(name.get(), "(anonymous namespace)::", ""), "::", ".");
}

const Type& Serializable::StaticType()
{
    static const Type type{.name = "Serializable", .fullName = "Engine.Serializable"};
    return type;
}

std::string_view Serializable::TypeName() const { return GetType().name; }

REGISTER(Object);

void RefBase::ThrowEmpty(const char* function)
{
    // A signature ending in "[T = Engine::Node]" gives "Engine::Node": the text after the last "=
    // ", without the bracket.
    const std::string_view signature = function;
    const std::string_view type = signature.substr(signature.rfind("= ") + 2);
    throw EmptyRefError(fmt::format("Used an empty or destroyed Ref<{}>", type.substr(0, type.size() - 1)));
}

bool Type::DerivesFrom(const Type& other) const { return this == &other || (base && base->DerivesFrom(other)); }

const Field* FindField(std::span<const Field> fields, std::string_view name)
{
    // Exact names are tried on all fields first, so a short form cannot hide a later field that
    // really has that name.
    for (const Field& field : fields)
        if (field.name == name)
            return &field;
    for (const Field& field : fields)
        if (IsShortFormOf(name, field.name))
            return &field;
    return nullptr;
}

const Field* Type::FindField(std::string_view fieldName) const { return Engine::FindField(fields, fieldName); }

const Operation* Type::FindOperation(std::string_view operationName) const
{
    const auto found = std::ranges::find(operations, operationName, &Operation::name);
    return found == operations.end() ? nullptr : &*found;
}

std::span<const Type* const> Type::All()
{
    static std::vector<const Type*> all;
    // Types registered since the last call are added here. Growing the list may move it, so do not
    // hold a span across calls.
    while (all.size() < Getters().size())
        all.push_back(&Getters()[all.size()]());
    return all;
}

std::vector<const Type*> Type::Find(std::string_view name)
{
    static std::unordered_multimap<std::string_view, const Type*> byName;
    // A multimap keeps duplicates, so its size is also the number of types already indexed.
    for (const Type* type : All().subspan(byName.size()))
        byName.emplace(type->name, type);

    std::vector<const Type*> found;
    for (auto [entry, end] = byName.equal_range(LastWord(name)); entry != end; ++entry) {
        const std::string_view full = entry->second->fullName;
        // The dot test accepts whole words only: "vanta.AudioManager" does not find
        // "Orvanta.AudioManager". Equality is tested first, since equal lengths would leave no
        // character before the match.
        if (full == name || (full.ends_with(name) && full[full.size() - name.size() - 1] == '.'))
            found.push_back(entry->second);
    }
    return found;
}

bool Detail::RegisterType(const Type& (*get)())
{
    Getters().push_back(get);
    return true;
}

void TypeBuilder::Begin(const std::type_info& id, const Type* base, Serializable* (*create)(), std::uint32_t hooks)
{
    type = {.fullName = DottedName(id),
            .base = base,
            .create = create,
            .fields = base->fields,
            .operations = base->operations,
            .hooks = hooks};
}

const Type& TypeBuilder::Keep()
{
    // Never freed: objects that static data holds ask for their type until the very end.
    static auto& kept = *new std::deque<Type>;
    Type& result = kept.emplace_back(std::move(type));
    // The name is a view into `fullName`. It is set after the move because a short string's
    // characters move along with the string object.
    result.name = LastWord(result.fullName);
    return result;
}

void TypeBuilder::Put(const Field& field) { PutByName(type.fields, field); }

void TypeBuilder::Put(const Operation& operation) { PutByName(type.operations, operation); }

} // namespace Engine
