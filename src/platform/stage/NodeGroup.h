#pragma once

#include "platform/stage/Node.h"

namespace quendrow {

/// Children of one parent that come and go together, such as the pieces of a pop-up.
class NodeGroup {
public:
    explicit NodeGroup(Node& parent) : parent_(parent) {}

    template <class Child, class... Arguments>
    Child& add(Rank rank, Arguments&&... arguments) {
        Child& child = parent_.add<Child>(rank, std::forward<Arguments>(arguments)...);
        nodes_.push_back(&child);
        return child;
    }

    bool empty() const { return nodes_.empty(); }

    void clear() {
        for (Node* node : std::exchange(nodes_, {}))
            node->remove();
    }

private:
    Node& parent_;
    std::vector<Node*> nodes_;
};

} // namespace quendrow
