// Everything that a host needs.
#pragma once

// Values
#include "cvfxsd32/core/array.h"
#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/core/conversion.h"
#include "cvfxsd32/core/date_time.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/keywords.h"
#include "cvfxsd32/core/language.h"
#include "cvfxsd32/core/lazy_block.h"
#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/core/ofx_keywords.h"
#include "cvfxsd32/core/precision_integer.h"
#include "cvfxsd32/core/string.h"
#include "cvfxsd32/core/warning.h"
#include "cvfxsd32/core/zone_name.h"

// Encoding and digests
#include "cvfxsd32/crypto/facade.h"

// Parsing, writing and the base of every aggregate
#include "cvfxsd32/framework/builder.h"
#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/factory.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/framework/parse_engine.h"
#include "cvfxsd32/framework/parse_logger.h"
#include "cvfxsd32/framework/parser.h"
#include "cvfxsd32/framework/status_codes.h"
#include "cvfxsd32/framework/tag_dictionary.h"
#include "cvfxsd32/framework/tags.h"
#include "cvfxsd32/framework/thread_state.h"
#include "cvfxsd32/framework/utility.h"

// Aggregates that several families hold
#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/balances.h"
#include "cvfxsd32/common/currency.h"
#include "cvfxsd32/common/inclusion.h"
#include "cvfxsd32/common/payee.h"
#include "cvfxsd32/common/recurrence.h"
#include "cvfxsd32/common/text_list.h"

// The envelope
#include "cvfxsd32/envelope/file.h"
#include "cvfxsd32/envelope/message_set.h"
#include "cvfxsd32/envelope/mime_headers.h"
#include "cvfxsd32/envelope/root.h"
#include "cvfxsd32/envelope/sign_on.h"
#include "cvfxsd32/envelope/status.h"
#include "cvfxsd32/envelope/sync.h"
#include "cvfxsd32/envelope/wrapper.h"

// Transports
#include "cvfxsd32/envelope/transport/file_exchange.h"
#include "cvfxsd32/envelope/transport/internet_access.h"
#include "cvfxsd32/envelope/transport/internet_request.h"
#include "cvfxsd32/envelope/transport/net_access.h"
#include "cvfxsd32/envelope/transport/net_request.h"
#include "cvfxsd32/envelope/transport/trusted_root.h"
#include "cvfxsd32/envelope/transport/web_relay.h"

// Enrollment and profile
#include "cvfxsd32/enrollment/account_info.h"
#include "cvfxsd32/enrollment/account_list.h"
#include "cvfxsd32/enrollment/account_service.h"
#include "cvfxsd32/enrollment/bank_account_info.h"
#include "cvfxsd32/enrollment/bank_profiles.h"
#include "cvfxsd32/enrollment/contact.h"
#include "cvfxsd32/enrollment/descriptor.h"
#include "cvfxsd32/enrollment/enroll.h"
#include "cvfxsd32/enrollment/message_set_list.h"
#include "cvfxsd32/enrollment/profile.h"
#include "cvfxsd32/enrollment/sign_on_info.h"
#include "cvfxsd32/enrollment/signup_descriptor.h"
#include "cvfxsd32/enrollment/statement_descriptors.h"
#include "cvfxsd32/enrollment/transfer_descriptors.h"
#include "cvfxsd32/enrollment/user_changes.h"

// Banking
#include "cvfxsd32/banking/closing.h"
#include "cvfxsd32/banking/email_descriptor.h"
#include "cvfxsd32/banking/mail.h"
#include "cvfxsd32/banking/mime.h"
#include "cvfxsd32/banking/recurring_transfer.h"
#include "cvfxsd32/banking/statement.h"
#include "cvfxsd32/banking/statement_transaction.h"
#include "cvfxsd32/banking/stop_check.h"
#include "cvfxsd32/banking/transfer.h"
#include "cvfxsd32/banking/transfer_change.h"
#include "cvfxsd32/banking/transfer_info.h"
#include "cvfxsd32/banking/wire.h"

// Bill payment

// Investments

// Vendor extensions
#include "cvfxsd32/vendor/brand.h"
#include "cvfxsd32/vendor/brand_details.h"
#include "cvfxsd32/vendor/brand_services.h"
#include "cvfxsd32/vendor/client_log.h"
#include "cvfxsd32/vendor/customer_info.h"
#include "cvfxsd32/vendor/keywords.h"
#include "cvfxsd32/vendor/market_tier.h"
#include "cvfxsd32/vendor/platform_info.h"
#include "cvfxsd32/vendor/survey.h"
#include "cvfxsd32/vendor/usage_log.h"

// Payroll setup
#include "cvfxsd32/payroll/setup/address.h"
#include "cvfxsd32/payroll/setup/builder.h"
#include "cvfxsd32/payroll/setup/compliance.h"
#include "cvfxsd32/payroll/setup/conversion.h"
#include "cvfxsd32/payroll/setup/direct_deposit.h"
#include "cvfxsd32/payroll/setup/employee.h"
#include "cvfxsd32/payroll/setup/employee_pay.h"
#include "cvfxsd32/payroll/setup/employee_tax_info.h"
#include "cvfxsd32/payroll/setup/employee_taxes.h"
#include "cvfxsd32/payroll/setup/features.h"
#include "cvfxsd32/payroll/setup/hours.h"
#include "cvfxsd32/payroll/setup/keywords.h"
#include "cvfxsd32/payroll/setup/members.h"
#include "cvfxsd32/payroll/setup/total_amounts.h"
#include "cvfxsd32/payroll/setup/totals.h"
#include "cvfxsd32/payroll/setup/values.h"

// Payroll operations

// Tax e-filing
#include "cvfxsd32/payroll/operations/efile/form.h"
#include "cvfxsd32/payroll/operations/efile/form_940.h"
#include "cvfxsd32/payroll/operations/efile/form_941.h"
#include "cvfxsd32/payroll/operations/efile/form_w2.h"
#include "cvfxsd32/payroll/operations/efile/messages.h"
#include "cvfxsd32/payroll/operations/efile/tax_payment.h"
