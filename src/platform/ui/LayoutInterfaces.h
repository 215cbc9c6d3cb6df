#pragma once
// What layout asks of components. A rebuild first has every element work out its sizes bottom
// up (horizontal, then vertical), and then has every controller set sizes and positions top
// down. A negative size means "no opinion".

namespace Fernix::Platform {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    // Among elements of one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places its children.
class ILayoutGroup : public ILayoutController {};

// Sizes its own rectangle; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

// Takes its object out of its parent group's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace Fernix::Platform
