#pragma once

#include "platform/gfx/Renderer.h"
#include "platform/stage/Agenda.h"

#include <memory>

namespace quendrow {

/// Where a node stands among its siblings, and the number by which it can be found again.
struct Rank {
    int z = 0;
    int tag = -1;

    /// The rank of one of a run of nodes that share a z-order and have consecutive tags.
    constexpr Rank nth(int index) const { return {z, tag + index}; }
    /// Moves both numbers, for nodes that several scenes have at different levels.
    constexpr Rank operator+(int offset) const { return {z + offset, tag + offset}; }
};

/// One element of a scene's tree. It owns its children, which draw over it by z-order and then by order of
/// adding, in coordinates that start at its bottom-left corner.
class Node : public Agenda {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Point position{0, 0};
    Point anchor{0.5f, 0.5f}; ///< The point that stands at `position`, as fractions of the size.
    Point scale{1, 1};
    float rotation = 0; ///< Degrees, clockwise.
    float opacity = 1;  ///< Of this node alone.
    bool visible = true;
    Size size;

    template <class Child, class... Arguments>
    Child& add(Rank rank, Arguments&&... arguments) {
        auto child = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
        Child& added = *child;
        adopt(rank, std::move(child));
        return added;
    }

    /// Takes the node and its children off the stage and stops what they were doing. It is safe from inside
    /// their own callbacks, because they are destroyed only when the next frame begins.
    void remove();
    bool isRemoved() const { return removed_; }

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;

    /// Still on the stage, and visible along with all its ancestors.
    bool isShown() const;
    /// In the parent's coordinates.
    Rect boundingBox() const { return boundsOf(toParent(), size); }
    Transform toScreen() const;
    Point toLocal(Point onScreen) const;

    /// The node and everything under it, in drawing order.
    std::vector<Node*> flatten();

    /// For the director, on the root of a tree.
    void beginFrame();
    void advance(double seconds);
    void drawTree(Renderer& renderer, const Surface& surface, const Transform& outer = Transform(1)) const;

protected:
    virtual Transform toParent() const;
    virtual void draw(Renderer&, const Surface&, const Transform& /*toSurface*/) const {}
    virtual void onRemoved() {}

private:
    void adopt(Rank rank, std::unique_ptr<Node> child);
    void appendTree(std::vector<Node*>& nodes);

    Rank rank_;
    Node* parent_ = nullptr;
    bool removed_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Node>> removedChildren_;
};

/// A node that only holds others. It is positioned by its corner and scales about its centre.
class Layer : public Node {
public:
    explicit Layer(Size designSize) { size = designSize; }

protected:
    Transform toParent() const override;
};

} // namespace quendrow
