// A catalogue configuration being built for the web-shop platform, its five lists and the
// pictures handed to the library. A configuration has at most one open list, and a products list
// at most one open categories list: opening another first ends and destroys the open one.
#pragma once

#include "platform/webshop/EOAWSession.h"

#include <memory>

class CEOAWListBase {
public:
    using EOAHandle = tx::webshop::EOAHandle;
    using EOAList = tx::webshop::EOAList;

    virtual ~CEOAWListBase() = default;
    // Ends the list once: 0 when there is nothing (left) to end, else the library's status.
    virtual int32_t End();
    EOAHandle GetHandle() const { return m_handle; }

protected:
    CEOAWListBase(EOAList list, EOAHandle handle) : m_list(list), m_handle(handle) {}
    int32_t Add(void* record);
    int32_t AddDel(const char* code);

    EOAList m_list;
    EOAHandle m_handle;
};

// One list that ends itself when destroyed.
class CEOAWList : public CEOAWListBase {
public:
    ~CEOAWList() override { CEOAWListBase::End(); }

protected:
    using CEOAWListBase::CEOAWListBase;
};

class CEOAWProductCategories : public CEOAWList {
public:
    CEOAWProductCategories(EOAHandle products, int32_t a, int32_t b);
    int32_t AddCategory(void* record) { return Add(record); }
    int32_t AddDelCategory(const char* code) { return AddDel(code); }
};

class CEOAWProducts : public CEOAWList {
public:
    CEOAWProducts(EOAHandle config, int32_t a, int32_t b);
    ~CEOAWProducts() override;
    int32_t AddProduct(void* record) { return Add(record); }
    int32_t AddDelProduct(const char* code) { return AddDel(code); }
    CEOAWProductCategories* BeginCategories(int32_t a, int32_t b);
    int32_t EndCategories(CEOAWProductCategories* list);
    // Ends the open categories list first; when that fails, the products list stays open.
    int32_t End() override;

private:
    int32_t CloseCategories();
    std::unique_ptr<CEOAWProductCategories> m_categories;
};

class CEOAWUsers : public CEOAWList {
public:
    CEOAWUsers(EOAHandle config, int32_t a, int32_t b, int32_t c);
    int32_t AddUser(void* record) { return Add(record); }
    int32_t AddDelUser(const char* value) { return AddDel(value); }
};

class CEOAWSalesReps : public CEOAWList {
public:
    CEOAWSalesReps(EOAHandle config, int32_t a, int32_t b);
    int32_t AddSalesRep(void* record) { return Add(record); }
    int32_t AddDelSalesRep(const char* value) { return AddDel(value); }
};

class CEOAWDiscountGrids : public CEOAWList {
public:
    CEOAWDiscountGrids(EOAHandle config, int32_t a, int32_t b);
    int32_t AddDiscountGrid(void* record) { return Add(record); }
    int32_t AddDelDiscountGrid(const char* value) { return AddDel(value); }
};

class CEOAWConfig {
public:
    using EOAHandle = tx::webshop::EOAHandle;

    CEOAWConfig(const CEOAWSession& session, int32_t mode);
    virtual ~CEOAWConfig();
    CEOAWConfig(const CEOAWConfig&) = delete;
    CEOAWConfig& operator=(const CEOAWConfig&) = delete;

    EOAHandle GetHandle() const { return m_handle; }
    EOAHandle GetFinishedHandle() const { return m_finished; }

    // Null when the open list failed to end.
    CEOAWProducts* BeginProducts(int32_t a, int32_t b);
    CEOAWUsers* BeginUsers(int32_t a, int32_t b, int32_t c);
    CEOAWSalesReps* BeginSalesReps(int32_t a, int32_t b);
    CEOAWDiscountGrids* BeginDiscountGrids(int32_t a, int32_t b);
    // 1 unless `list` is the open one, which is then ended and destroyed.
    int32_t EndProducts(CEOAWProducts* list) { return EndList(list); }
    int32_t EndUsers(CEOAWUsers* list) { return EndList(list); }
    int32_t EndSalesReps(CEOAWSalesReps* list) { return EndList(list); }
    int32_t EndDiscountGrids(CEOAWDiscountGrids* list) { return EndList(list); }
    int32_t SetUserCount(int32_t count);

    // Ends the configuration; after success only the finished handle is held.
    int32_t End();
    // Non-zero when the finished configuration was uploaded.
    int32_t Upload(int32_t a, int32_t b);
    // 0 when the finished configuration was saved to `path`.
    int32_t SaveTo(const char* path, int32_t a);
    void Flush();

private:
    template <class List, class... Options> List* BeginList(Options... options);
    int32_t EndList(CEOAWListBase* list);
    int32_t CloseList();

    EOAHandle m_handle = 0;
    EOAHandle m_finished = 0;
    std::unique_ptr<CEOAWListBase> m_list;
};

class CEOAWImage {
public:
    using EOAHandle = tx::webshop::EOAHandle;

    CEOAWImage() = default;
    CEOAWImage(const CEOAWSession& session, const char* path, int32_t a, int32_t b) {
        CreateFromFile(session, path, a, b);
    }
    ~CEOAWImage();
    CEOAWImage(const CEOAWImage&) = delete;
    CEOAWImage& operator=(const CEOAWImage&) = delete;

    EOAHandle CreateFromFile(const CEOAWSession& session, const char* path, int32_t a, int32_t b);
    EOAHandle CreateFromDIB(const CEOAWSession& session, int32_t a, int32_t b, int32_t c,
                            int32_t d);
    EOAHandle GetHandle() const { return m_handle; }

private:
    void Free();
    EOAHandle m_handle = 0;
};
