#include "cvfxsd32/billpay/account_info.h"
#include "cvfxsd32/billpay/descriptor.h"
#include "cvfxsd32/billpay/extended_payment.h"
#include "cvfxsd32/billpay/invoice.h"
#include "cvfxsd32/billpay/payee_list.h"
#include "cvfxsd32/billpay/payment.h"
#include "cvfxsd32/billpay/payment_info.h"
#include "cvfxsd32/billpay/payment_mail.h"
#include "cvfxsd32/billpay/recurring_payment.h"
#include "cvfxsd32/catalog/internal/define_class.h"

FX_DEFINE_CLASS(BillPayAccountInfo);
FX_DEFINE_CLASS(BillPayMessageSetV1);
FX_DEFINE_CLASS(BillPayMessageSetV2);
FX_DEFINE_CLASS(ExtendedPaymentInvoice);
FX_DEFINE_CLASS(ExtendedPayment);
FX_DEFINE_CLASS(Discount);
FX_DEFINE_CLASS(Discount2);
FX_DEFINE_CLASS(Adjustment);
FX_DEFINE_CLASS(LineItem);
FX_DEFINE_CLASS(Invoice);
FX_DEFINE_CLASS(Invoice2);
FX_DEFINE_CLASS(PayeeRq);
FX_DEFINE_CLASS(PayeeModifyRq);
FX_DEFINE_CLASS(PayeeRs);
FX_DEFINE_CLASS(PayeeModifyRs);
FX_DEFINE_BASE_CLASS(PayeeDeleteBase, PayeeDeleteRq);
FX_DEFINE_CLASS(PayeeDeleteRq);
FX_DEFINE_CLASS(PayeeDeleteRs);
FX_DEFINE_BASE_CLASS(PaymentBase, PaymentRq);
FX_DEFINE_CLASS(PaymentRq);
FX_DEFINE_CLASS(PaymentModifyRq);
FX_DEFINE_CLASS(PaymentRs);
FX_DEFINE_CLASS(PaymentModifyRs);
FX_DEFINE_BASE_CLASS(PaymentCanInqBase, PaymentCancelRq);
FX_DEFINE_CLASS(PaymentCancelRq);
FX_DEFINE_CLASS(PaymentCancelRs);
FX_DEFINE_CLASS(PaymentInquiryRq);
FX_DEFINE_CLASS(PaymentInquiryRs);
FX_DEFINE_CLASS(PaymentInfo);
FX_DEFINE_CLASS(PaymentInfo2);
FX_DEFINE_CLASS(PaymentPrcSts);
FX_DEFINE_BASE_CLASS(PaymentMailBase, PaymentMailRq);
FX_DEFINE_CLASS(PaymentMailRq);
FX_DEFINE_CLASS(PaymentMailRs);
FX_DEFINE_BASE_CLASS(RecPaymentBase, RecPaymentRq);
FX_DEFINE_CLASS(RecPaymentRq);
FX_DEFINE_CLASS(RecPaymentRs);
FX_DEFINE_BASE_CLASS(RecPaymentModifyBase, RecPaymentModifyRq);
FX_DEFINE_CLASS(RecPaymentModifyRq);
FX_DEFINE_CLASS(RecPaymentModifyRs);
FX_DEFINE_BASE_CLASS(RecPaymentCancelBase, RecPaymentCancelRq);
FX_DEFINE_CLASS(RecPaymentCancelRq);
FX_DEFINE_CLASS(RecPaymentCancelRs);
