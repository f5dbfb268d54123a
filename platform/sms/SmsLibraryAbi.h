/* The C interface an SMS sending library offers the program, which loads it at run time by the
 * path its settings name. Version 1.
 *
 * Texts are UTF-8 and end with a zero byte. The strings the library answers are its own and stay
 * valid while it is loaded. Providers and their settings are numbered from 0. tx_sms_send may be
 * called from any thread, one call at a time. */
#ifndef TX_SMS_LIBRARY_ABI_H
#define TX_SMS_LIBRARY_ABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TX_SMS_ABI_VERSION 1

/* The encodings a provider sends texts in. */
#define TX_SMS_GSM7 0
#define TX_SMS_UCS2 1

typedef struct {
    const char* name;
    const char* value;
} tx_sms_setting;

typedef struct {
    const char* text;
    const char* const* numbers; /* international numbers, "+" and digits */
    const char* const* names;   /* the name shown for each number */
    int32_t recipient_count;
} tx_sms_message;

int32_t tx_sms_abi_version(void);
int32_t tx_sms_provider_count(void);
const char* tx_sms_provider_id(int32_t provider);
const char* tx_sms_provider_name(int32_t provider);
/* The page that tells more about the provider; "" when there is none. */
const char* tx_sms_provider_info_url(int32_t provider);
int32_t tx_sms_provider_encoding(int32_t provider);
int32_t tx_sms_setting_count(int32_t provider);
const char* tx_sms_setting_name(int32_t provider, int32_t setting);
/* Non-zero for a setting that holds a secret (a password, a key). */
int32_t tx_sms_setting_secret(int32_t provider, int32_t setting);
/* Sends the messages as batch `batch`, at `send_at` (seconds since 1970 UTC; 0: now). Answers 0
 * when the provider took them; otherwise writes what failed into `error` (at most `error_size`
 * bytes with the ending zero) and answers non-zero. */
int32_t tx_sms_send(const char* provider, const tx_sms_setting* settings, int32_t setting_count,
                    const tx_sms_message* messages, int32_t message_count, const char* batch,
                    int64_t send_at, char* error, int32_t error_size);

#ifdef __cplusplus
}
#endif

#endif
