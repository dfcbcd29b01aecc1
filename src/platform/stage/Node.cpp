/*
 * Keeps the tree of nodes and carries frames, drawing and coordinates through it. A parent owns
 * its children in drawing order, and each transform is the parent's times the node's own. Removed
 * nodes move to a second list that is emptied at the next `beginFrame`, so pointers collected by
 * `flatten` stay good while callbacks run.
 */
#include "platform/stage/Node.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace quendrow {

void Node::adopt(Rank rank, std::unique_ptr<Node> child) {
    child->rank_ = rank;
    child->parent_ = this;
    // The list stays sorted by z, and a new node goes behind its equals: among 0, 1, 1, 2, another
    // 1 lands just before the 2.
    const auto place =
        std::ranges::upper_bound(children_, rank.z, {}, [](const auto& node) { return node->rank_.z; });
    children_.insert(place, std::move(child));
}

void Node::remove() {
    // The root has no parent to release it, and a second call does nothing.
    if (removed_ || !parent_)
        return;
    for (Node* node : flatten()) {
        node->removed_ = true;
        node->stopEverything();
        node->onRemoved();
    }
    // Looked up only after the callbacks, since `onRemoved` may have changed the parent's list.
    const auto self = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    parent_->removedChildren_.push_back(std::move(*self));
    parent_->children_.erase(self);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const auto& node) { return node->rank_.tag; });
    return found == children_.end() ? nullptr : found->get();
}

bool Node::isShown() const {
    return visible && !removed_ && (!parent_ || parent_->isShown());
}

Transform Node::toParent() const {
    return placeAt(position, anchor * Point(size.width, size.height), scale, rotation);
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Point Node::toLocal(Point onScreen) const {
    // The inverse exists only while no scale on the way up to the root is 0.
    return transformed(glm::inverse(toScreen()), onScreen);
}

std::vector<Node*> Node::flatten() {
    std::vector<Node*> nodes;
    appendTree(nodes);
    return nodes;
}

void Node::appendTree(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const auto& child : children_)
        child->appendTree(nodes);
}

void Node::beginFrame() {
    removedChildren_.clear();
    Agenda::beginFrame();
    for (const auto& child : children_)
        child->beginFrame();
}

// A node removed along the way is still in the list, but its entries are over and do not run. One
// added along the way waits for the next frame.
void Node::advance(double seconds) {
    // A list made first, because callbacks add and remove nodes.
    for (Node* node : flatten())
        node->Agenda::advance(*node, seconds);
}

void Node::drawTree(Renderer& renderer, const Surface& surface, const Transform& outer) const {
    // Hiding a node hides everything under it, whereas its opacity is not handed down.
    if (!visible)
        return;
    const Transform toSurface = outer * toParent();
    draw(renderer, surface, toSurface);
    for (const auto& child : children_)
        child->drawTree(renderer, surface, toSurface);
}

Transform Layer::toParent() const {
    // Placing the pivot on itself keeps the centre still: at scale 0.5 a layer 100 wide keeps x =
    // 50, and its left edge moves to 25.
    const Point pivot = anchor * Point(size.width, size.height);
    // Added last, so that an unscaled layer is moved by exactly its position.
    Transform transform = placeAt(pivot, pivot, scale, rotation);
    // The third column of the matrix holds the move.
    transform[2] += glm::vec3(position, 0);
    return transform;
}

} // namespace quendrow
