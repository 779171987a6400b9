#include "cvfxsd32/billpay/invoice.h"
#include "cvfxsd32/framework/utility.h"

namespace {

void Repair(FxInvoice& invoice) {
    if (invoice.GetInvoiceDesc().IsEmpty()) invoice.SetInvoiceDesc("An invoice");
    if (invoice.GetInvoiceNum().IsEmpty()) invoice.SetInvoiceNum("0");
}

void Repair(FxDiscount& discount) {
    if (discount.GetDiscountDesc().IsEmpty()) discount.SetDiscountDesc("Discount applied");
    if (!discount.GetDiscountRate().IsValid()) discount.SetDiscountRate(FxPercent("0.0"));
}

template <class T>
void RepairIfIncomplete(FxDataObj& object, FxTagID type) {
    T* aggregate = object.GetType() == type ? dynamic_cast<T*>(&object) : nullptr;
    if (aggregate && !aggregate->AllRequiredPresent()) Repair(*aggregate);
}

void RepairTree(FxDataObj* object) {
    if (!object) return;
    RepairIfIncomplete<FxInvoice>(*object, FXTAG_INVOICE);
    RepairIfIncomplete<FxDiscount>(*object, FXTAG_DISCOUNT);
    for (uint16_t i = 0, count = object->GetNumberOfChildren(); i < count; ++i) RepairTree(object->GetChild(i));
}

}  // namespace

uint16_t FxUtility::PatchCheckFreeOFX(FxDataObj** object, FxTagID* tag) {
    if (tag) *tag = FXTAG_NONE;
    if (object) RepairTree(*object);
    return 1;
}
