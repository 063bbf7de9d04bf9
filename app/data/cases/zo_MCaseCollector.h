// The mix-in of objects that gather cases into a collection order.
#pragma once

class zo_CCollectionOrder;

/** Gives the collection order of the cases an object gathers: entry i is where case i is stored. */
class zo_MCaseCollector {
public:
    zo_MCaseCollector() = default;
    zo_MCaseCollector(const zo_MCaseCollector&) = default;
    zo_MCaseCollector& operator=(const zo_MCaseCollector&) = default;
    virtual ~zo_MCaseCollector() = default;

    [[nodiscard]] virtual zo_CCollectionOrder& GetOrder() = 0;
    [[nodiscard]] virtual const zo_CCollectionOrder& GetOrder() const = 0;
};
