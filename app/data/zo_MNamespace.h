// A namespace in which formula names resolve, as the data model sees it.
#pragma once

class zan_MNotifier;
class zo_CAttrFormulaRegistry;

/**
 * Base of the namespaces that formulas adopt and own. The formula language supplies the real kinds;
 * the data model only clones them, asks a case-data namespace for its collection's formula registry,
 * and listens to namespaces that are notifiers.
 */
class zo_MNamespace {
public:
    zo_MNamespace() = default;
    zo_MNamespace(const zo_MNamespace&) = default;
    zo_MNamespace& operator=(const zo_MNamespace&) = delete;
    virtual ~zo_MNamespace() = default;

    /** A new namespace of the same kind and content; the caller owns it. */
    [[nodiscard]] virtual zo_MNamespace* Clone() const = 0;
    /** The formula registry of the collection behind a case-data namespace; null for other kinds. */
    [[nodiscard]] virtual zo_CAttrFormulaRegistry* GetFormulaRegistry() const { return nullptr; }
    /** True for case-data namespaces. */
    [[nodiscard]] virtual bool IsCaseDataNamespace() const { return false; }
    /** The namespace as a notifier of 'NSdc', or null. */
    [[nodiscard]] virtual zan_MNotifier* AsNotifier() { return nullptr; }
    /** Tries again to bind unbound identifiers; true when any binding changed. */
    virtual bool RebindIdentifiers() { return false; }
};
