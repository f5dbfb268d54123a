// EUnknown and ECountedUnknown: the reference count, deletion through the most-derived
// destructor, one count for an object with several interfaces, and the absent interfaces.
#include "core/Unknown.h"
#include "core/Guid.h"

#include <gtest/gtest.h>

namespace {

// An interface of the kind handed to other components.
class INotifier : public virtual EUnknown {
public:
    virtual int Notify() = 0;
};

// Virtual inheritance, as in INotifier, gives an object with both interfaces a single EUnknown
// base. Without it the conversion of a Sink to EUnknown would be ambiguous.
class IStatusClient : public virtual EUnknown {
public:
    virtual int Status() = 0;
};

class Sink : public ECountedUnknown, public INotifier, public IStatusClient {
public:
    // The flag belongs to the test and must outlive the object, whose destructor writes to it.
    explicit Sink(bool* destroyed) : m_destroyed(destroyed) {}
    ~Sink() override { *m_destroyed = true; }
    int Notify() override { return 1; }
    int Status() override { return 2; }

private:
    bool* m_destroyed;
};

} // namespace

TEST(UnknownTest, NewObjectReleasedOnceIsDeleted) {
    bool destroyed = false;
    // A new object already holds one reference, its creator's, so a single Release deletes it.
    EUnknown* object = new Sink(&destroyed);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_TRUE(destroyed);
}

TEST(UnknownTest, EachHolderReleasesItsReference) {
    bool destroyed = false;
    Sink* sink = new Sink(&destroyed);
    INotifier* notifier = sink;
    IStatusClient* status = sink;

    // The count goes 1, 2, 3 and back to 0 through three different pointers, which shows that they
    // share it. The object must still answer after two of its three references are gone.
    EXPECT_EQ(notifier->AddRef(), 2u);
    EXPECT_EQ(status->AddRef(), 3u);
    EXPECT_EQ(sink->Release(), 2u);
    EXPECT_EQ(notifier->Release(), 1u);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(status->Status(), 2);
    EXPECT_EQ(status->Release(), 0u);
    EXPECT_TRUE(destroyed);
}

TEST(UnknownTest, NoInterfaceIsOffered) {
    bool destroyed = false;
    EUnknown* object = new Sink(&destroyed);
    EGuid id;
    id.Data1 = 0x12345678;
    int32_t result = 0;
    EXPECT_EQ(object->GetInterface(id, &result), nullptr);
    EXPECT_EQ(static_cast<uint32_t>(result), 0x80004002u);
    // The result pointer may be null when the caller does not want the code.
    EXPECT_EQ(object->GetInterface(EGuid(), nullptr), nullptr);
    object->Release();
    EXPECT_TRUE(destroyed);
}
