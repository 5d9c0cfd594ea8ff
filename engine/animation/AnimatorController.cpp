/*
 * Reads parameters, conditions and event times from content nodes, and gives a loaded controller
 * its runnable graph. The readers only store names and numbers; the graph looks those names up
 * later, so an unknown parameter passes unnoticed at load. The queries about events go through the
 * same cached graph that animators run.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/content/Register.h"
#include "engine/core/Log.h"

namespace Engine {

REGISTER(AnimatorController, Receiver, Start, Parameters, States, Clips);

namespace {

/// The items of a list, a lone value as a list of one, or nothing.
std::span<const Node> OneOrMany(const Node& node)
{
    return node.IsScalar() || node.IsMap() ? std::span(&node, 1) : node.Items();
}

AnimatorConditions::Test ReadTest(const Node& node, LoadContext& context)
{
    using enum AnimatorConditions::Comparison;
    // The spaces belong to the sign: `Move > 0.1` splits into `Move` and `0.1`, while `Move>0.1`
    // is taken whole as a parameter name.
    constexpr std::pair<std::string_view, AnimatorConditions::Comparison> signs[] = {
        {" == ", Equal}, {" != ", NotEqual}, {" < ", Less}, {" > ", Greater}};

    context.Expect(node, Node::Kind::Scalar);
    const std::string& text = node.Text();
    // `not Flying` becomes Flying == 0, the opposite of a bare `Flying`, which becomes Flying !=
    // 0.
    if (text.starts_with("not "))
        return {text.substr(4), Equal, 0};
    for (const auto& [sign, comparison] : signs) {
        if (const std::size_t at = text.find(sign); at != std::string::npos) {
            float value = 0;
            ReadValue(value, node.WithText(text.substr(at + sign.size())), context);
            return {text.substr(0, at), comparison, value};
        }
    }
    return {text, NotEqual, 0};
}

} // namespace

void AnimatorParameter::ReadFrom(const Node& node, LoadContext& context)
{
    // Anything but a list of two is read as the type alone, and leaves the first value as it was.
    if (node.Items().size() != 2)
        return Read(type, node, context);
    Read(type, node.Items()[0], context);
    Read(initial, node.Items()[1], context);
}

void AnimatorConditions::ReadFrom(const Node& node, LoadContext& context)
{
    // Reading again replaces the earlier tests instead of adding to them.
    tests.clear();
    for (const Node& item : OneOrMany(node))
        tests.push_back(ReadTest(item, context));
}

void AnimationEventTimes::ReadFrom(const Node& node, LoadContext& context)
{
    times.clear();
    for (const Node& item : OneOrMany(node))
        Read(times.emplace_back(), item, context);
}

bool AnimatorController::HasParameter(std::string_view name) const { return Parameters.contains(std::string(name)); }

// An event written `Hit(3)` is found as `Hit` or as `3`, but not as the whole text.
bool AnimatorController::HasEvent(std::string_view text) const
{
    for (const AnimatorGraph::State& state : Graph().states)
        for (const AnimatorGraph::Event& event : state.events)
            if (event.text == text || event.operation == text)
                return true;
    return false;
}

const AnimatorGraph& AnimatorController::Graph() const
{
    // The graph is kept as first built and its states point into States, so States must not change
    // afterwards.
    if (!m_Graph) {
        Problems problems(Path());
        m_Graph = std::make_shared<AnimatorGraph>(*this, problems);
        // The check hears of them through Validate.
        if (!Content::IsChecking())
            for (const std::string& error : problems.errors)
                Log::Error("{}", error);
    }
    return *m_Graph;
}

// Builds a throwaway graph, so that the errors reach the caller even when the cached one exists
// already.
void AnimatorController::Validate(Problems& problems) const { const AnimatorGraph graph(*this, problems); }

} // namespace Engine
