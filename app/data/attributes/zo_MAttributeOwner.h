// The mix-in base of every object that owns attributes.
#pragma once

/** Base of attribute owners; the owner operations are declared by zo_MAttributeOwnerImp. */
class zo_MAttributeOwner {
public:
    zo_MAttributeOwner() = default;
    zo_MAttributeOwner(const zo_MAttributeOwner&) = default;
    zo_MAttributeOwner& operator=(const zo_MAttributeOwner&) = default;
    virtual ~zo_MAttributeOwner() = default;
};
